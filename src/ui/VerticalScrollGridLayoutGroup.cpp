/*
 * Builds the content of a vertical scroll view in code and scrolls it by moving that content.
 * Creation builds the content object only if data supplied no panel, wires it into the scroll
 * view, and keeps references to it. Later jumps go through the same panel, so they do nothing
 * until one exists.
 */
#include "ui/VerticalScrollGridLayoutGroup.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalSizeFitter.h"
#include "ui/LayoutPlacement.h"

namespace game {

void VerticalScrollGridLayoutGroup::OnCreate() {
    if (!scrollPanel) CreatePanels();
}

void VerticalScrollGridLayoutGroup::CreatePanels() {
    if (auto* own = Object().GetComponent<platform::RectTransform>()) StretchOverParent(*own);
    // Either reference counts as existing content, so a repeated call stretches this element again
    // but never builds a second grid.
    if (scrollPanel || putItemsUnderThisObject) return;

    platform::GameObject& content = GetEngine().GetScene().CreateObject("PutItemsUnderThisObject", &Object());
    auto& rect = content.AddComponent<platform::RectTransform>();
    StretchOverParent(rect);
    // With the pivot on the top edge, a change in height moves the bottom edge and leaves the
    // first row in place.
    rect.SetPivot({0.5f, 1.0f});
    content.SetLocalScale({1.0f, 1.0f, 1.0f});
    content.AddComponent<platform::VerticalSizeFitter>();
    content.AddComponent<platform::GridLayout>();
    putItemsUnderThisObject = content.Self();
    scrollPanel = rect.Self<platform::RectTransform>();

    auto* view = Object().GetComponent<platform::ScrollView>();
    if (view == nullptr) view = &Object().AddComponent<platform::ScrollView>();
    view->horizontal = false;
    view->vertical = true;
    view->content = scrollPanel;
    auto* image = Object().GetComponent<platform::Image>();
    if (image == nullptr) image = &Object().AddComponent<platform::Image>();
    // An image that was already there is tinted too: black at 30 percent opacity.
    image->color = {0.0f, 0.0f, 0.0f, 0.3f};
}

void VerticalScrollGridLayoutGroup::MoveTo(platform::GameObject& item) {
    platform::RectTransform* panel = scrollPanel.Get();
    if (panel == nullptr) return;
    // The grid normally places its children in the canvas's layout pass; place them now so that a
    // jump right after adding items lands on the item's real row.
    if (auto* grid = panel->Object().GetComponent<platform::GridLayout>()) grid->Arrange();
    const float x = LayoutLocalPosition(panel->Object()).x;
    // Negating the item's y lifts the content by the item's depth: an item at y -250 puts the
    // content at y 250. Keeping x avoids a sideways shift.
    SetLayoutLocalPosition(panel->Object(), {x, -LayoutLocalPosition(item).y, 0.0f});
}

void VerticalScrollGridLayoutGroup::Fields(platform::FieldList<VerticalScrollGridLayoutGroup>& f) {
    f.Add("scrollPanel", &VerticalScrollGridLayoutGroup::scrollPanel)
        .Add("putItemsUnderThisObject", &VerticalScrollGridLayoutGroup::putItemsUnderThisObject);
}

}  // namespace game
