#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TextureCache;

// Puts a DrawList on an SDL_Renderer target (a window or an off-screen surface): black bars,
// the reference screen letterboxed into the target and cleared to the scene's background, then
// the items back to front. GPU textures are made from the cache's pictures when first drawn and
// kept until the cache lets the picture go.
class Rasterizer {
public:
    // Neither the target nor the cache is owned; both outlive the rasterizer.
    Rasterizer(SDL_Renderer& target, TextureCache& textures);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Draws without presenting. Returns false after a log line when the target cannot be drawn.
    bool Draw(const DrawList& list, glm::vec2 referenceSize, const Color& background);
    // Drops every GPU texture (the device lost them); they are made again as needed.
    void ForgetTextures();
    size_t TextureCount() const { return textures_.size(); }
    // The letterbox of the last Draw.
    const Letterbox& LastLetterbox() const { return letterbox_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

    SDL_Texture* TextureFor(TextureId id);
    SDL_Texture* White();
    void DrawPlain(const DrawItem& item, const SDL_FRect& dest);
    void DrawPicture(const DrawItem& item, const SDL_FRect& dest);
    void DropReleased();

    SDL_Renderer& target_;
    TextureCache& cache_;
    std::unordered_map<TextureId, TexturePtr> textures_;
    TexturePtr white_;                     // stretched for turned plain rectangles
    std::unordered_set<TextureId> failed_;  // pictures the device refused, logged once
    glm::ivec2 maxTexture_{0};             // the device's largest texture; 0: no limit
    uint64_t seenRevision_ = 0;
    Letterbox letterbox_;
};

}  // namespace platform
