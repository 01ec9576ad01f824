/*
 * Turns anchors, pivot, offsets and scale into rectangles on the reference screen. Nothing is
 * cached: a query climbs through ComputeFrame, one RectTransform at a time, to a root canvas or
 * the top, so a change to an ancestor shows at the next call and the cost grows with depth. Frames
 * have y up, and ScreenRect and PivotOnScreen flip y only as their last step. SetWidth, SetHeight
 * and MoveOnScreen solve the same formulas backwards and store the result in sizeDelta_ or
 * anchoredPosition_.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform::Frame RectTransform::ScreenFrame(const Engine& engine) {
    Frame f;
    f.rectSize = engine.ScreenSize();
    return f;
}

const RectTransform* RectTransform::ParentRect() const {
    for (const GameObject* o = Object().Parent(); o != nullptr; o = o->Parent()) {
        if (const auto* rect = o->GetComponent<RectTransform>()) return rect;
        // A canvas without a RectTransform still bounds its elements: they lie on the screen.
        if (o->GetComponent<Canvas>() != nullptr) return nullptr;
    }
    return nullptr;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Frame screen = ScreenFrame(GetEngine());
    // A root canvas takes the screen as it is; its own anchors, sizeDelta and local scale have no
    // effect here.
    if (Canvas::IsRootCanvas(Object())) return screen;
    const RectTransform* parentRect = ParentRect();
    const Frame parent = parentRect != nullptr ? parentRect->ComputeFrame() : screen;

    // With a parent 800 wide and rectMin.x at -400, anchors 0.25 and 0.75 land at -200 and 200; a
    // sizeDelta of 20 then gives a width of 420.
    const glm::vec2 anchorLow = parent.rectMin + anchorMin_ * parent.rectSize;
    const glm::vec2 anchorHigh = parent.rectMin + anchorMax_ * parent.rectSize;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta_;
    // The object's own local position nudges it from its layout place, so a tween on it (a shake)
    // shows without touching the layout.
    const glm::vec2 nudge{Object().LocalPosition()};
    const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_ + nudge;

    Frame f;
    // Only the parent's scale moves the pivot; the object's own scale enters f.scale alone, so
    // scaling leaves the pivot where it is.
    f.offset = parent.offset + parent.scale * pivotInParent;
    f.scale = parent.scale * glm::vec2(Object().LocalScale());
    f.rectMin = -pivot_ * size;
    f.rectSize = size;
    return f;
}

glm::vec2 RectTransform::Size() const { return ComputeFrame().rectSize; }

glm::vec2 RectTransform::ParentSize() const {
    if (Canvas::IsRootCanvas(Object())) return GetEngine().ScreenSize();
    const RectTransform* parentRect = ParentRect();
    return parentRect != nullptr ? parentRect->Size() : GetEngine().ScreenSize();
}

void RectTransform::SetWidth(float width) {
    // Stretched from 0 to 1 in a parent 800 wide, a width of 700 stores -100. A later change of
    // the parent's width changes this one too.
    sizeDelta_.x = width - (anchorMax_.x - anchorMin_.x) * ParentSize().x;
}

void RectTransform::SetHeight(float height) {
    sizeDelta_.y = height - (anchorMax_.y - anchorMin_.y) * ParentSize().y;
}

void RectTransform::MoveOnScreen(glm::vec2 screenDelta) {
    glm::vec2 parentScale{1.0f};
    if (!Canvas::IsRootCanvas(Object()))
        if (const RectTransform* parentRect = ParentRect()) parentScale = parentRect->ComputeFrame().scale;
    // Screen y runs down, layout y up.
    const glm::vec2 delta{screenDelta.x, -screenDelta.y};
    // Ten screen pixels under a parent scale of 0.5 add 20 to the position.
    for (int axis = 0; axis < 2; ++axis)
        if (parentScale[axis] != 0.0f) anchoredPosition_[axis] += delta[axis] / parentScale[axis];
}

UiRect RectTransform::ScreenRect() const {
    const Frame f = ComputeFrame();
    const glm::vec2 a = f.offset + f.scale * f.rectMin;
    const glm::vec2 b = f.offset + f.scale * (f.rectMin + f.rectSize);
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    const float screenHeight = GetEngine().ScreenSize().y;
    return {low.x, screenHeight - high.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::PivotOnScreen() const {
    const Frame f = ComputeFrame();
    return {f.offset.x, GetEngine().ScreenSize().y - f.offset.y};
}

glm::vec2 RectTransform::ScreenScale() const { return glm::abs(ComputeFrame().scale); }

void RectTransform::Fields(FieldList<RectTransform>& f) {
    f.Add("anchorMin", &RectTransform::anchorMin_)
        .Add("anchorMax", &RectTransform::anchorMax_)
        .Add("anchoredPosition", &RectTransform::anchoredPosition_)
        .Add("sizeDelta", &RectTransform::sizeDelta_)
        .Add("pivot", &RectTransform::pivot_);
}

}  // namespace platform
