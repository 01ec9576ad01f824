#pragma once

#include "platform/system/Graphics.h"

namespace platform {

// Pictures through SDL_image (PNG and the other raster formats it reads, SVG through its
// built-in rasterizer) and off-screen frames through SDL's software renderer, so none of it
// needs a display.
class SdlGraphics final : public Graphics {
public:
    bool Load(const std::string& path, Bitmap& out, std::string& error) override;
    bool RasterizeSvg(const std::string& svg, glm::ivec2 size, Bitmap& out, std::string& error) override;
    std::string RasterizerName() const override;
    bool Capture(const DrawList& list, TextureCache& textures, glm::vec2 referenceSize, const Color& background,
                 glm::ivec2 pixelSize, std::vector<uint8_t>& rgb, std::string& error) override;
    std::unique_ptr<OffscreenFrame> OpenOffscreen(TextureCache& textures, glm::ivec2 pixelSize, std::string& error) override;
    bool EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgb, std::string& png, std::string& error) override;
};

}  // namespace platform
