#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/Color.h"
#include "platform/render/Tintable.h"
#include "platform/render/WorldGraphic.h"

namespace platform {

// One picture from assets/ at its object's place in the world: centred on the object, turned
// with it and sized by its world scale (a negative x scale mirrors it). An SVG is rasterized at
// the size it covers on screen, so it stays crisp at any zoom. An empty sprite draws nothing.
class SpriteRenderer final : public WorldGraphic, public Tintable {
public:
    AssetPath sprite;
    Color color{};
    bool flipX = false;
    glm::vec2 size{0.0f};  // world units; {0,0}: the picture's natural pixel size / 100

    void SetSprite(AssetPath path) { sprite = std::move(path); }
    const AssetPath& Sprite() const { return sprite; }
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool flip) { flipX = flip; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 worldSize) { size = worldSize; }

    // The unscaled size in world units: `size`, or the natural size / 100 (zero while the
    // picture cannot be read).
    glm::vec2 LocalSize();

    void Draw(DrawContext& context) override;

    static void Fields(FieldList<SpriteRenderer>& f);

private:
    glm::ivec2 lastExact_{0};  // the exact picture size of the previous draw; 0: none yet
};

}  // namespace platform
