#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"

struct SDL_Surface;

namespace platform {

// CPU-side pictures by id. Art comes from assets/ when first asked for: PNG at its own size, SVG
// rasterized at the size it is shown (and cached per size). Callers may also hand in pictures they
// made (text). Ids are never reused, so a changed picture always has a new id.
class TextureCache {
public:
    explicit TextureCache(std::string assetsDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture at an assets/ path for the given on-screen size in pixels ({0,0}: natural size).
    // 0 when it cannot be loaded (one log line per path).
    TextureId Picture(const std::string& path, glm::ivec2 pixelSize = {0, 0});
    // Width and height in pixels as authored (an SVG's own size); {0,0} when it cannot be read.
    glm::vec2 NaturalSize(const std::string& path);

    // Takes ownership of a surface made by the caller.
    TextureId Adopt(SDL_Surface* surface);
    void Release(TextureId id);
    // The surface behind an id, or null; valid until the id is released.
    SDL_Surface* Surface(TextureId id) const;
    size_t Count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
