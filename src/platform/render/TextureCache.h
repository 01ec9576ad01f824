#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/system/Bitmap.h"

namespace platform {

class Graphics;

// CPU-side pictures by id, all in one pixel format (Bitmap: packed ARGB, straight alpha). Art
// comes from assets/ when first asked for, read by the backend's Graphics: PNG (and the other
// raster formats it reads) at its own size, SVG rasterized at the size it is shown and cached per
// size. Callers may also hand in
// pictures they made (text). Ids are never reused, so a changed picture always has a new id.
//
// Ask for a picture every frame it is drawn (a map lookup) rather than keeping the id: sized SVG
// renditions that nobody has asked for in kKeepFrames drawn frames are let go (a scaling sprite
// would otherwise leave one behind per size), though never the latest one of a file.
class TextureCache {
public:
    static constexpr int kMaxSide = 4096;      // larger requests are drawn from a rendition this size
    static constexpr uint64_t kKeepFrames = 300;

    // The graphics outlive the cache.
    TextureCache(std::string assetsDir, Graphics& graphics);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture at an assets/ path for the given on-screen size in pixels ({0,0}: natural size;
    // one side 0: that side follows the picture's proportions). Raster files ignore the size.
    // 0 when it cannot be loaded (one log line per path, however often it is asked for).
    TextureId Picture(const std::string& path, glm::ivec2 pixelSize = {0, 0});
    // Width and height in pixels as authored (an SVG's own size); {0,0} when it cannot be read.
    glm::vec2 NaturalSize(const std::string& path);

    // Keeps rasterized SVG pictures in `folder` for later runs and draws from it when it holds
    // the same file's picture at the same size ("" keeps none, the default).
    void UseDiskCache(const std::string& folder);
    PictureDiskCache::Counts DiskCounts() const;
    // How many SVG pictures this cache has had rasterized (those read from the disk cache are not).
    uint64_t SvgRasterizations() const;

    // Takes a picture made by the caller (text). 0 for an empty picture.
    TextureId Adopt(Bitmap bitmap);
    // A picture from straight-alpha RGBA bytes, row after row: how code outside the engine makes
    // pictures. 0 (with a log line) when the byte count does not match the size.
    TextureId FromPixels(glm::ivec2 size, const std::vector<uint8_t>& rgba);
    void Release(TextureId id);
    // The picture behind an id, or null; valid until the id is released.
    const Bitmap* Surface(TextureId id) const;
    size_t Count() const;

    // Size of a held picture in pixels, {0,0} for an unknown id.
    glm::ivec2 Size(TextureId id) const;
    // One pixel as RGBA, {0,0,0,0} outside the picture or for an unknown id.
    glm::u8vec4 PixelAt(TextureId id, glm::ivec2 at) const;

    // True the first time it is told of an id that it does not hold, so a drawer names a missing
    // picture in the log once however many frames draw it.
    bool FirstMiss(TextureId id);

    // Marks the start of a drawn frame; lets go of renditions that have gone unused.
    void NextFrame();
    // Goes up with every release, so keepers of per-id resources (GPU textures) know when to
    // look for ids that are gone.
    uint64_t Revision() const;

    // The size to ask for a picture shown at `shownPixels`: rounded up, ignoring float noise.
    static glm::ivec2 ExactSize(glm::vec2 shownPixels);
    // Rounded up onto a ladder of sizes about 4% apart (exact up to 32 pixels), for pictures whose
    // shown size is animating: a scale tween then reuses a few renditions instead of rasterizing
    // a new one every frame.
    static glm::ivec2 SteppedSize(glm::vec2 shownPixels);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
