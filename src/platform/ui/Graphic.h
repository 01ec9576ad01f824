#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/Tintable.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

class RectTransform;
class TextureCache;

// Base of what a canvas draws (images, texts): a colour, the rectangle of the RectTransform on
// the same object, and whether presses on it count as hits.
class Graphic : public Component, public Tintable {
public:
    Color color{};
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    // The RectTransform on this object; null (with one log line) when it has none.
    RectTransform* Rect() const;
    // Whether a press at this screen point hits this graphic: a raycast target, active, and the
    // point inside both its rectangle and the clip around it.
    bool HitTest(const glm::vec2& screen, const std::optional<UiRect>& clip) const;

    // Appends this graphic's draw items, in reference-screen pixels.
    virtual void DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) = 0;

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
    // Sets the item's clip; false when the item lies wholly outside it and need not be drawn.
    static bool ApplyClip(DrawItem& item, const std::optional<UiRect>& clip);

private:
    mutable bool warnedNoRect_ = false;
};

}  // namespace platform
