#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/system/Bitmap.h"

namespace platform {

class TextureCache;

// An off-screen target kept from one frame to the next, as a window is: the still layers of a
// list are kept as a picture there too, so a frame drawn on it costs what it costs in a window.
class OffscreenFrame {
public:
    virtual ~OffscreenFrame() = default;
    // Draws `list` as Graphics::Capture does, without reading it back.
    virtual bool Draw(const DrawList& list, glm::vec2 referenceSize, const Color& background, std::string& error) = 0;
    // The last drawn picture as 24-bit RGB, rows top to bottom.
    virtual bool Read(std::vector<uint8_t>& rgb, std::string& error) = 0;
    // How often the still layers were drawn into their kept picture, and whether the last Draw
    // copied them from it (so a measurement can tell the kept path ran).
    virtual uint64_t StillRedraws() const = 0;
    virtual bool LastDrawCopiedStill() const = 0;
    // What a device reset does to a window: every texture dropped, made again by the next Draw.
    virtual void ForgetTextures() = 0;
};

// Turning files into pictures and frames into pixels, without a window. Every call returns false
// with `error` set to the library's reason when it cannot do its work.
class Graphics {
public:
    virtual ~Graphics() = default;

    // A raster picture file (PNG and the like) at its own size.
    virtual bool Load(const std::string& path, Bitmap& out, std::string& error) = 0;
    // SVG text rasterized at `size` pixels: {0,0} is the picture's own size, one side 0 follows
    // the picture's proportions, otherwise exactly that size (stretched when the proportions
    // differ).
    virtual bool RasterizeSvg(const std::string& svg, glm::ivec2 size, Bitmap& out, std::string& error) = 0;
    // The rasterizer and its version ("SDL_image 2.8.2"): pictures made by another one are made
    // again rather than read from the disk cache.
    virtual std::string RasterizerName() const = 0;
    // Draws `list` off screen (the reference screen letterboxed into `pixelSize`, black bars,
    // `background` behind the items) and reads it back as 24-bit RGB, rows top to bottom.
    // `pixelSize` is positive; the caller checks its bounds.
    virtual bool Capture(const DrawList& list, TextureCache& textures, glm::vec2 referenceSize, const Color& background,
                         glm::ivec2 pixelSize, std::vector<uint8_t>& rgb, std::string& error) = 0;
    // A target of `pixelSize` (positive; the caller checks its bounds) drawing with `textures`,
    // which outlives it; null with `error` when none can be made.
    virtual std::unique_ptr<OffscreenFrame> OpenOffscreen(TextureCache& textures, glm::ivec2 pixelSize, std::string& error) = 0;
    // Encodes 24-bit RGB pixels as the bytes of a PNG file, in memory (writing the file is the
    // caller's, so every write can be checked in one place).
    virtual bool EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgb, std::string& png, std::string& error) = 0;
};

}  // namespace platform
