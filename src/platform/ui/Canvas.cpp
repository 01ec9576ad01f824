/*
 * Walks the object tree under a canvas to lay it out, draw it and find what lies under a point.
 * DrawUi runs the layout first and then the same Visit walk that Raycast and BlocksPointer use, so
 * drawing and presses share one order and one set of clip rectangles. The walks stop at inactive
 * objects and at objects with a canvas of their own. Pressed looks are applied to draw items after
 * a graphic has added them, so hit tests never see them.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/VerticalSizeFitter.h"

namespace platform {

namespace {

// Whether the object belongs to the canvas being walked rather than to a canvas of its own.
bool OwnedBy(const GameObject& object, const GameObject& canvasObject) {
    // The canvas's own object has a Canvas too, so it must pass by identity or each walk would end
    // at its root.
    return &object == &canvasObject || object.GetComponent<Canvas>() == nullptr;
}

// Draws held buttons pressed: the items one graphic just added darken and shrink about the centre of
// every button it sits in (its own object's or an ancestor's within this canvas).
void ApplyPressedLooks(const Graphic& graphic, const GameObject& canvasObject, DrawList& list, size_t firstItem) {
    for (const GameObject* o = &graphic.Object(); o != nullptr; o = o->Parent()) {
        const Button* button = o->GetComponent<Button>();
        const RectTransform* rect = button != nullptr ? o->GetComponent<RectTransform>() : nullptr;
        // Nested buttons compound, each about its own centre. Fully pressed, with the centre at x
        // 100, an item at x 150 and 50 wide moves to 146 and becomes 46 wide. The item's clip is
        // left as it is, so a scroll view's edge does not shrink with the button.
        if (rect != nullptr && button->PressAmount() != 0.0f && button->IsActiveAndEnabled()) {
            const UiRect r = rect->ScreenRect();
            const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const float scale = button->DrawnScale();
            const float shade = button->DrawnShade();
            for (DrawItem& item : list.ItemsFrom(firstItem)) {
                item.center = centre + (item.center - centre) * scale;
                item.size *= scale;
                item.color.r *= shade;
                item.color.g *= shade;
                item.color.b *= shade;
            }
        }
        // Tested after the button step, so a button on the canvas object itself still counts, but
        // none above it does.
        if (o == &canvasObject) break;
    }
}

}  // namespace

void Canvas::OnEnable() {
    GetEngine().GetRenderer().Add(*this, *this);
    GetEngine().GetUi().AddCanvas(*this);
}

void Canvas::OnDisable() {
    GetEngine().GetRenderer().Remove(*this);
    GetEngine().GetUi().RemoveCanvas(*this);
}

bool Canvas::IsRootCanvas(const GameObject& object) {
    if (object.GetComponent<Canvas>() == nullptr) return false;
    for (const GameObject* o = object.Parent(); o != nullptr; o = o->Parent())
        if (o->GetComponent<Canvas>() != nullptr) return false;
    return true;
}

void Canvas::ForEachGraphic(const GraphicVisitor& visit) const { Visit(Object(), std::nullopt, visit); }

void Canvas::Visit(GameObject& object, const std::optional<UiRect>& clip, const GraphicVisitor& visit) const {
    if (!object.ActiveInHierarchy() || !OwnedBy(object, Object())) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) visit(*graphic, clip);

    // The view's rectangle clips its children only; graphics on the view's own object, visited
    // above, keep the outer clip. Nested views intersect, so a child shows only where all of them
    // overlap.
    std::optional<UiRect> inner = clip;
    const ScrollView* view = object.GetComponent<ScrollView>();
    const RectTransform* viewRect = object.GetComponent<RectTransform>();
    if (view != nullptr && view->IsActiveAndEnabled() && viewRect != nullptr) {
        const UiRect r = viewRect->ScreenRect();
        inner = clip ? clip->Intersect(r) : r;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), inner, visit);
}

void Canvas::UpdateLayout() {
    // Grids resize their children, so they run before the fitters measure. A height set by a
    // fitter reaches the grids only at the next call.
    Arrange(Object());
    Fit(Object());
}

void Canvas::Arrange(GameObject& object) {
    if (!object.ActiveInHierarchy() || !OwnedBy(object, Object())) return;
    // The grid comes before the recursion because a child may hold a grid whose column count
    // depends on the width it is given here.
    if (GridLayout* grid = object.GetComponent<GridLayout>(); grid != nullptr && grid->IsActiveAndEnabled())
        grid->Arrange();
    for (size_t i = 0; i < object.ChildCount(); ++i) Arrange(object.Child(i));
}

void Canvas::Fit(GameObject& object) {
    if (!object.ActiveInHierarchy() || !OwnedBy(object, Object())) return;
    // Children first, so a fitter sees the heights its descendants have already settled on.
    for (size_t i = 0; i < object.ChildCount(); ++i) Fit(object.Child(i));
    if (VerticalSizeFitter* fitter = object.GetComponent<VerticalSizeFitter>();
        fitter != nullptr && fitter->IsActiveAndEnabled())
        fitter->Fit();
}

void Canvas::DrawUi(DrawList& list, TextureCache& textures) {
    UpdateLayout();
    ForEachGraphic([&](Graphic& graphic, const std::optional<UiRect>& clip) {
        // Marks where this graphic's items begin, so the pressed look leaves those of earlier
        // graphics alone.
        const size_t first = list.Items().size();
        graphic.DrawUi(list, textures, clip);
        if (list.Items().size() > first) ApplyPressedLooks(graphic, Object(), list, first);
    });
}

void Canvas::Raycast(const glm::vec2& screen, std::vector<Ref<GameObject>>& topmostFirst) const {
    std::vector<GameObject*> drawOrder;
    ForEachGraphic([&](Graphic& graphic, const std::optional<UiRect>& clip) {
        if (graphic.HitTest(screen, clip)) drawOrder.push_back(&graphic.Object());
    });
    // The list may already hold hits from the caller, so duplicates are looked for only among the
    // entries added from here on.
    const size_t first = topmostFirst.size();
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        // An object with two graphics (an image and its label) is one hit.
        const bool seen = std::any_of(topmostFirst.begin() + static_cast<std::ptrdiff_t>(first), topmostFirst.end(),
                                      [&](const Ref<GameObject>& r) { return r.Get() == *it; });
        if (!seen) topmostFirst.push_back((*it)->Self());
    }
}

bool Canvas::BlocksPointer(const glm::vec2& screen) const {
    bool hit = false;
    ForEachGraphic([&](Graphic& graphic, const std::optional<UiRect>& clip) {
        // The visitor cannot stop the walk, so after the first hit the remaining graphics are
        // passed over without a test.
        hit = hit || graphic.HitTest(screen, clip);
    });
    return hit;
}

void Canvas::Fields(FieldList<Canvas>& f) {
    f.Add("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace platform
