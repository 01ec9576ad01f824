/*
 * Draws a line of text as one textured quad and keeps the rasterized picture between frames. Draw
 * derives the pixel size, makes a new texture when the text, size or weight differs from the last
 * one made, then adds one item to the draw list. The component owns its texture, so Release must
 * give it back before a rebuild and on destruction.
 */
#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/system/FontSource.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

void WorldText::OnDestroy() { Release(); }

void WorldText::Release() {
    if (texture_ != 0) GetEngine().GetRenderer().Textures().Release(texture_);
    texture_ = 0;
}

void WorldText::Draw(DrawContext& context) {
    shown_ = {0.0f, 0.0f};
    if (text.empty() || fontSize <= 0 || color.a <= 0.0f) return;
    const glm::mat4 world = Object().LocalToWorld();
    // The length of the second column is the world y scale, whatever the rotation. With fontSize
    // 40, scale 2 and detailScale 0.5 the line is rasterized at 40 pixels.
    const float scale = glm::length(glm::vec2(world[1]));
    // Rasterized at the size it ends up on screen, so it stays sharp in any window.
    const int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale * context.detailScale));
    if (pixels <= 0) return;
    if (texture_ == 0 || renderedText_ != text || renderedPixels_ != pixels || renderedBold_ != bold) {
        Release();
        renderedText_ = text;
        renderedPixels_ = pixels;
        renderedBold_ = bold;
        const Font* font = GetEngine().GetUi().Fonts().Get(bold, pixels);
        Bitmap line;
        std::string error = "no font could be opened";
        if (font == nullptr || !font->Render(text, line, error)) {
            // A failed line leaves texture_ at 0, so the next Draw tries again; this flag keeps
            // the retries from logging every frame.
            if (!warned_) {
                warned_ = true;
                Log::Line("WorldText \"" + Object().Name() + "\" could not be drawn: " + error);
            }
            return;
        }
        pictureSize_ = glm::vec2(line.size);
        texture_ = context.textures.Adopt(std::move(line));
    }
    if (texture_ == 0) return;
    // Back from target pixels to reference pixels: a picture 200 wide at detailScale 0.5 covers
    // 400.
    shown_ = pictureSize_ / context.detailScale;
    DrawItem item;
    item.texture = texture_;
    item.center = context.WorldToScreen(glm::vec2(world[3])) + glm::vec2(centred ? 0.0f : shown_.x * 0.5f, 0.0f);
    item.size = shown_;
    // White glyphs tinted by the item's colour.
    item.color = color;
    context.list.Add(item);
}

void WorldText::Fields(FieldList<WorldText>& f) {
    f.Add("text", &WorldText::text)
        .Add("fontSize", &WorldText::fontSize)
        .Add("bold", &WorldText::bold)
        .Add("centred", &WorldText::centred)
        .Add("color", &WorldText::color)
        .Add("sortingOrder", &WorldGraphic::sortingOrder);
}

}  // namespace platform
