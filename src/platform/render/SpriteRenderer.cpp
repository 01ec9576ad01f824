#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

constexpr float kPixelsPerUnitOfArt = 100.0f;

}  // namespace

glm::vec2 SpriteRenderer::LocalSize() {
    if (size.x != 0.0f || size.y != 0.0f || sprite.empty()) return size;
    return GetEngine().GetRenderer().Textures().NaturalSize(sprite.path) / kPixelsPerUnitOfArt;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (sprite.empty() || color.a <= 0.0f) return;
    glm::vec2 local = size;
    if (local.x == 0.0f && local.y == 0.0f) local = context.textures.NaturalSize(sprite.path) / kPixelsPerUnitOfArt;

    // The object's world axes projected onto the view plane carry rotation, scale and mirroring
    // together (a turn of 180 degrees about y mirrors just as a negative x scale does).
    const glm::mat4 world = Object().LocalToWorld();
    glm::vec2 axisX(world[0]);
    const glm::vec2 axisY(world[1]);
    const bool mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0.0f;
    if (mirrored) axisX = -axisX;
    const float scaleX = glm::length(axisX);
    const float scaleY = glm::length(axisY);
    const glm::vec2 shown = glm::abs(local) * glm::vec2(scaleX, scaleY) * context.pixelsPerUnit;
    if (!(shown.x > 0.0f) || !(shown.y > 0.0f) || !std::isfinite(shown.x) || !std::isfinite(shown.y)) return;

    const glm::vec2 centre = context.WorldToScreen(glm::vec2(world[3]));
    // Nothing off screen is drawn, nor rasterized.
    const float reach = 0.5f * glm::length(shown);
    if (centre.x + reach < 0.0f || centre.y + reach < 0.0f || centre.x - reach > context.screenSize.x ||
        centre.y - reach > context.screenSize.y)
        return;

    // While the shown size changes (a scale tween) ask for sizes on a ladder so a few renditions
    // serve the whole animation; once it holds still, for the exact size.
    const glm::vec2 detail = shown * context.detailScale;
    const glm::ivec2 exact = glm::max(TextureCache::ExactSize(detail), glm::ivec2(1));
    const bool resizing = lastExact_.x > 0 && lastExact_ != exact;
    lastExact_ = exact;
    const glm::ivec2 request = resizing ? glm::max(TextureCache::SteppedSize(detail), glm::ivec2(1)) : exact;
    const TextureId texture = context.textures.Picture(sprite.path, request);
    if (texture == 0) return;

    DrawItem item;
    item.texture = texture;
    item.center = centre;
    item.size = shown;
    // World angles turn counter-clockwise with y up; the screen's turn clockwise with y down.
    item.angle = -glm::degrees(std::atan2(axisX.y, axisX.x));
    item.color = color;
    item.flipX = flipX != mirrored;
    context.list.Add(item);
}

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("sortingOrder", &WorldGraphic::sortingOrder)
        .Add("overUi", &WorldGraphic::overUi)
        .Add("size", &SpriteRenderer::size);
}

}  // namespace platform
