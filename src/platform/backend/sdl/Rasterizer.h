#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>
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
// kept until the cache lets the picture go. A list's still layers (DrawList::StillLayers) that
// come unchanged in two draws in a row are drawn once into a texture of the target's size and from
// then on copied from it, until any of them, the target's size, the screen's size or the
// background changes, or the device loses its textures; the pixels are the same either way.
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
    // How often the still layers were drawn into their texture, and whether the last Draw copied them.
    uint64_t StillRedraws() const { return stillRedraws_; }
    bool LastDrawCopiedStill() const { return copiedStill_; }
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
    void DrawBase(const Color& background);
    void DrawItems(std::span<const DrawItem> items);
    bool DrawStillIntoTexture(std::span<const DrawItem> items, glm::ivec2 size, const Color& background);

    // What a still picture was drawn for; an equal key and equal items draw the same pixels.
    struct StillKey {
        glm::ivec2 target{0};
        glm::vec2 reference{0.0f};
        Color background{};
        bool operator==(const StillKey&) const = default;
    };

    SDL_Renderer& target_;
    TextureCache& cache_;
    std::unordered_map<TextureId, TexturePtr> textures_;
    TexturePtr white_;                     // stretched for turned plain rectangles
    std::unordered_set<TextureId> failed_;  // pictures the device refused, logged once
    glm::ivec2 maxTexture_{0};             // the device's largest texture; 0: no limit
    uint64_t seenRevision_ = 0;
    Letterbox letterbox_;

    bool targetsWork_ = true;              // false once the device refused a target texture
    TexturePtr still_;                     // the still layers, valid while stillValid_
    glm::ivec2 stillSize_{0};
    bool stillValid_ = false;
    std::vector<DrawItem> lastStill_;      // the still layers of the previous draw, and its key
    StillKey lastKey_;
    uint64_t stillRedraws_ = 0;
    bool copiedStill_ = false;
};

}  // namespace platform
