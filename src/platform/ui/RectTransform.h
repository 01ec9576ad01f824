#pragma once

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

// Where a UI element sits inside its parent's rectangle. Values follow the usual UI convention
// with y up: anchors are fractions of the parent's rectangle ((0,0) bottom-left, (1,1) top-right),
// the pivot a fraction of the element's own rectangle, anchoredPosition the pivot's offset in
// pixels from the anchor point. The parent is the nearest ancestor with a RectTransform; a root
// canvas (and anything with no such ancestor) fills the whole reference screen. The object's local
// scale (x, y) scales the element and its children about the pivot; its local position (x, y)
// offsets it from that place in the parent's pixels (a shake or a hop leaves the layout alone), and
// an Image turns its own picture by the object's z rotation (children keep their places).
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }
    void SetPivot(glm::vec2 v) { pivot_ = v; }

    // The element's own size in pixels before any scale: the anchors' span of the parent plus
    // sizeDelta.
    glm::vec2 Size() const;
    // Sets the size along one axis whatever the anchors are (sizeDelta absorbs the difference).
    void SetWidth(float width);
    void SetHeight(float height);

    // Moves the element by a distance on the reference screen (pixels, y down), whatever scale its
    // parents show it at. An axis its parents scale to zero does not move.
    void MoveOnScreen(glm::vec2 screenDelta);

    // The element on the reference screen, scale applied, y down.
    UiRect ScreenRect() const;
    // The pivot's point on the reference screen, scale applied, y down.
    glm::vec2 PivotOnScreen() const;
    // Reference pixels per pixel of this element: the product of the local scales up the chain.
    glm::vec2 ScreenScale() const;

    static void Fields(FieldList<RectTransform>& f);

private:
    // How this element's own coordinates (y up, pivot at the origin) land on the screen (y up,
    // origin bottom-left): screen = offset + scale * local; `rect` is the element in its own
    // coordinates.
    struct Frame {
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 rectMin{0.0f};
        glm::vec2 rectSize{0.0f};
    };
    Frame ComputeFrame() const;
    // The frame children are laid out in when this object's parent holds no RectTransform.
    static Frame ScreenFrame(const Engine& engine);
    // The nearest ancestor's RectTransform, or null when a root canvas or the top is reached first.
    const RectTransform* ParentRect() const;
    glm::vec2 ParentSize() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 pivot_{0.5f, 0.5f};
};

}  // namespace platform
