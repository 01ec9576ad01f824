/*
 * Lays items in a line at multiples of the spacing and keeps the one nearest the centre selected,
 * enlarged and pulled to the middle. Creation makes any missing objects, collects the active
 * children and builds the layout; a change of spacing or direction builds it again. Each update
 * then measures screen distances, hides items off the screen, tells listeners of a new selection
 * and moves the content unless a drag is on. initializeDone gates that work, and the optional bend
 * runs after it.
 */
#include "ui/ScrollSnapLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "ui/LayoutPlacement.h"

namespace game {

namespace {
// Shares of the remaining gap closed per second. At 60 frames a second, scaling covers about 1/6
// of the gap each frame and the pull about 2/3; from a frame time of 0.025 s on, the pull arrives
// in one step.
constexpr float kScaleRate = 10.0f;
constexpr float kPullRate = 40.0f;
constexpr float kBendSeconds = 0.2f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::string VectorText(const glm::vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Switches the scroll view on the same object to the carousel's one direction.
void ScrollOnlyAlong(platform::GameObject& object, ScrollSnapLayoutGroup::ScrollType type) {
    if (auto* view = object.GetComponent<platform::ScrollView>()) {
        view->horizontal = type == ScrollSnapLayoutGroup::ScrollType::Horizontal;
        view->vertical = !view->horizontal;
    }
}
}  // namespace

ScrollSnapLayoutGroup::Select::Token ScrollSnapLayoutGroup::Select::Add(Listener listener) {
    // Tokens count up and do not depend on list position, so removing one listener leaves the
    // other tokens valid.
    const Token token = next_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void ScrollSnapLayoutGroup::Select::Remove(Token token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void ScrollSnapLayoutGroup::Select::Invoke(platform::GameObject& item) const {
    // A copy: listeners may come and go while they are told.
    const auto listeners = listeners_;
    // The reference empties if a listener destroys the item, and the remaining listeners are then
    // skipped instead of being handed a dead object.
    const platform::Ref<platform::GameObject> alive = item.Self();
    for (const auto& [token, listener] : listeners) {
        if (!alive) return;
        listener(item);
    }
}

void ScrollSnapLayoutGroup::OnCreate() {
    // The objects come first, because Initialize collects its items from the panel made here.
    BuildObjects();
    Initialize();
}

void ScrollSnapLayoutGroup::OnDisable() {
    // The scroll view forgets a drag when it goes; so does the carousel.
    isDragging = false;
}

void ScrollSnapLayoutGroup::BuildObjects() {
    platform::Scene& scene = GetEngine().GetScene();
    // A panel supplied by the scene data is used as it is, and its scroll view and image are left
    // alone.
    if (!scrollPanel) {
        if (auto* own = Object().GetComponent<platform::RectTransform>()) StretchOverParent(*own);
        platform::GameObject& panel = scene.CreateObject("PutItemsUnderThisObject", &Object());
        auto& rect = panel.AddComponent<platform::RectTransform>();
        // Centred anchors make anchored position zero the middle of this object, the point the
        // snapping offsets count from.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel.SetLocalScale({1.0f, 1.0f, 1.0f});
        SetLayoutLocalPosition(panel, {0.0f, 0.0f, 0.0f});
        putItemsUnderThisObject = panel.Self();
        scrollPanel = rect.Self<platform::RectTransform>();

        auto* view = Object().GetComponent<platform::ScrollView>();
        if (view == nullptr) view = &Object().AddComponent<platform::ScrollView>();
        // This must follow the lines that find or add the scroll view, since it looks the view up
        // on the object and does nothing without one.
        ScrollOnlyAlong(Object(), scrollType);
        view->content = scrollPanel;
        auto* image = Object().GetComponent<platform::Image>();
        if (image == nullptr) image = &Object().AddComponent<platform::Image>();
        image->color = {0.0f, 0.0f, 0.0f, 0.3f};
    }
    if (!centerTransform) {
        platform::GameObject& centre = scene.CreateObject("CenterTransform", &Object());
        centre.AddComponent<platform::RectTransform>();
        centre.SetLocalScale({1.0f, 1.0f, 1.0f});
        SetLayoutLocalPosition(centre, {0.0f, 0.0f, 0.0f});
        centerTransform = centre.Self();
    }
}

void ScrollSnapLayoutGroup::Initialize() {
    if (!cam) {
        if (platform::Camera* main = GetEngine().MainCamera()) cam = main->Self<platform::Camera>();
    }
    // Selection stays off until ApplyDistance has measured the new list.
    initializeDone = false;
    items.clear();
    if (platform::RectTransform* panel = scrollPanel.Get()) {
        platform::GameObject& content = panel->Object();
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (ActiveInTree(content.Child(i))) items.push_back(content.Child(i).Self());
    }
    Build(scrollType);
}

void ScrollSnapLayoutGroup::RefreshList() {
    const platform::RectTransform* panel = scrollPanel.Get();
    if (panel == nullptr) return;
    const platform::GameObject& content = panel->Object();
    size_t count = 0;
    for (size_t i = 0; i < content.ChildCount(); ++i)
        if (ActiveInTree(content.Child(i))) ++count;
    // Only the number of active children is compared, so reordering them does not cause a rebuild.
    if (count != items.size()) Initialize();
}

// Records where the content must stand for the item to sit at the origin; the content itself moves
// when ApplySpacing next runs. An item at x = 600 in a horizontal list gives initialPos.x = -600.
void ScrollSnapLayoutGroup::MoveTo(platform::GameObject& item) {
    platform::GameObject* content = putItemsUnderThisObject.Get();
    const glm::vec3 contentPos = content != nullptr ? LayoutLocalPosition(*content) : initialPos;
    const glm::vec3 itemPos = layoutBuilt ? LayoutLocalPosition(item) : PlannedPosition(item);
    if (scrollType == ScrollType::Verical)
        initialPos = {contentPos.x, -itemPos.y, contentPos.z};
    else
        initialPos = {-itemPos.x, contentPos.y, contentPos.z};
    platform::Log::Line(VectorText(initialPos));
}

// Foretells the place ApplySpacing will give an item, for calls made before the first layout. With
// spacing 300 and two active siblings and one inactive one ahead of it, the item is planned at 2 *
// 300 = 600. An object that is not an active child of the panel reports its present position.
glm::vec3 ScrollSnapLayoutGroup::PlannedPosition(platform::GameObject& item) const {
    const platform::RectTransform* panel = scrollPanel.Get();
    if (panel == nullptr || item.Parent() != &panel->Object() || !item.ActiveSelf()) return LayoutLocalPosition(item);
    const platform::GameObject& content = panel->Object();
    int index = 0;
    for (size_t i = 0; i < content.ChildCount() && &content.Child(i) != &item; ++i)
        if (content.Child(i).ActiveSelf()) ++index;
    const float along = static_cast<float>(index) * spacing;
    return scrollType == ScrollType::Verical ? glm::vec3{0.0f, along, 0.0f} : glm::vec3{along, 0.0f, 0.0f};
}

void ScrollSnapLayoutGroup::Build(ScrollType type) {
    // Spacing goes first, because ApplyDistance measures the positions it has just set.
    ApplySpacing(type);
    ApplyDistance(type);
}

void ScrollSnapLayoutGroup::ApplySpacing(ScrollType type) {
    // A destroyed item leaves the list here, so that a rebuild snaps again over the rest.
    std::erase_if(items, [](const platform::Ref<platform::GameObject>& item) { return !item; });
    if (platform::GameObject* content = putItemsUnderThisObject.Get()) SetLayoutLocalPosition(*content, initialPos);
    for (size_t i = 0; i < items.size(); ++i) {
        const float along = static_cast<float>(i) * spacing;
        SetLayoutLocalPosition(*items[i], type == ScrollType::Verical ? glm::vec3{0.0f, along, 0.0f}
                                                                     : glm::vec3{along, 0.0f, 0.0f});
    }
    // Remembered so that OnUpdate can notice a changed spacing and rebuild.
    currentSpacing = spacing;
    layoutBuilt = true;
}

void ScrollSnapLayoutGroup::ApplyDistance(ScrollType type) {
    // One item has no neighbour to measure against, so selection and snapping stay off.
    if (items.size() < 2) {
        initializeDone = false;
        return;
    }
    distance.assign(items.size(), 0.0f);
    const int axis = type == ScrollType::Verical ? 1 : 0;
    const float first = LayoutLocalPosition(*items[0])[axis];
    const float second = LayoutLocalPosition(*items[1])[axis];
    // A whole number without sign: a spacing of -250.5 gives 250, and UpdateSelection puts the
    // direction back from the sign of the spacing.
    itemDistance = static_cast<int>(std::trunc(std::fabs(second - first)));
    initializeDone = true;
}

// UI elements report their pivot on screen and other objects go through the camera. With no
// camera, the world position is used with y turned over.
glm::vec2 ScrollSnapLayoutGroup::ScreenPoint(const platform::GameObject& object) const {
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) return rect->PivotOnScreen();
    const glm::vec3 world = object.Position();
    if (const platform::Camera* camera = cam.Get())
        return camera->WorldToScreen({world.x, world.y}, GetEngine().ScreenSize());
    return {world.x, -world.y};
}

bool ScrollSnapLayoutGroup::IsOutOfScreen(const platform::GameObject& item) const {
    const float sx = ScreenPoint(item).x;
    // The offset is a margin on both sides: on a screen 1080 wide with an offset of 200, an item
    // is out beyond 1280 or below -200.
    return sx - offsetToHideItems > GetEngine().ScreenSize().x || sx + offsetToHideItems < 0.0f;
}

void ScrollSnapLayoutGroup::OnUpdate() {
    if (currentSpacing != spacing) Build(scrollType);
    if (scrollType != currentScrollType) {
        // Build sets this again if at least two items remain.
        initializeDone = false;
        ScrollOnlyAlong(Object(), scrollType);
        Build(scrollType);
        currentScrollType = scrollType;
    }
    // False means that an item was just hidden or that a listener destroyed this component. In the
    // second case no member may be touched, so the update must end here.
    if (initializeDone && !UpdateSelection()) return;
    if (circular) Bend();
}

bool ScrollSnapLayoutGroup::UpdateSelection() {
    const platform::GameObject* centre = centerTransform.Get();
    const bool vertical = scrollType == ScrollType::Verical;
    if (distance.size() != items.size()) distance.assign(items.size(), 0.0f);
    for (size_t j = 0; j < items.size(); ++j) {
        // A lost item or centre stops selection until the next build; returning true still lets
        // the bend run this frame.
        if (!items[j] || centre == nullptr) {
            initializeDone = false;
            return true;
        }
        const glm::vec2 a = ScreenPoint(*centre);
        const glm::vec2 b = ScreenPoint(*items[j]);
        distance[j] = std::fabs(vertical ? a.y - b.y : a.x - b.x);
    }
    // The minimum is copied from the same array, so the exact comparison below always finds it. If
    // two items tie, both are treated as selected in turn and the later index stays.
    const float min = distance.empty() ? 0.0f : *std::min_element(distance.begin(), distance.end());

    const float dt = GetEngine().GetTime().DeltaTime();
    // Lets the loop notice that a listener destroyed this component.
    const platform::Ref<ScrollSnapLayoutGroup> self = Self<ScrollSnapLayoutGroup>();
    for (size_t i = 0; i < items.size(); ++i) {
        platform::GameObject* item = items[i].Get();
        if (item == nullptr) continue;  // removed by a listener this frame; the next frame stops
        const bool out = IsOutOfScreen(*item);
        if (out && item->ActiveSelf()) {
            item->SetActive(false);
            // One item is hidden per frame, and the scaling of later items and the pull wait for
            // the next one.
            return false;
        }
        if (!out && !item->ActiveSelf()) item->SetActive(true);

        float target = deselectedSize;
        if (distance[i] == min) {
            minItemNum = static_cast<int>(i);
            CURRENT_ITEM_IND = static_cast<int>(i);
            // Listeners hear only of a change. With none attached, selectedObject is not updated,
            // so a listener added later can still be told of the item now at the centre.
            if (OnSelect.HasListeners() && selectedObject.Get() != item) {
                selectedObject = item->Self();
                OnSelect.Invoke(*item);
                if (!self) return false;
                // The listener may have destroyed the item, and the raw pointer would then dangle
                // in the scaling below.
                if (!items[i]) continue;
            }
            target = selectedSize;
        }
        const glm::vec3 scale = item->LocalScale();
        // With a frame time of 0.02 s the share is 0.2, so a scale of 1.0 heading for 1.5 becomes
        // 1.1.
        item->SetLocalScale(scale + (glm::vec3(target) - scale) * Clamp01(dt * kScaleRate));
    }
    // The content moves against the items: with a distance of 300 and item 2 selected, the target
    // is -600 for positive spacing and 600 for negative.
    if (!isDragging) LerpToItem((spacing >= 0.0f ? -1.0f : 1.0f) * static_cast<float>(itemDistance * minItemNum));
    return true;
}

void ScrollSnapLayoutGroup::LerpToItem(float position) {
    platform::RectTransform* panel = scrollPanel.Get();
    if (panel == nullptr) return;
    const float t = Clamp01(GetEngine().GetTime().DeltaTime() * kPullRate);
    glm::vec2 anchored = panel->AnchoredPosition();
    const int axis = scrollType == ScrollType::Verical ? 1 : 0;
    // Only the scroll direction is pulled; the other coordinate keeps its value.
    anchored[axis] += (position - anchored[axis]) * t;
    panel->SetAnchoredPosition(anchored);
}

// Shifts items sideways in proportion to their distance in the list from the current one, the same
// way on both sides. With curveAmount 50, rightCircular set and item 2 of five current, the x
// targets are 100, 50, 0, 50, 100. Each frame covers dt / 0.2 of the gap, keeps y and draws z to
// 0.
void ScrollSnapLayoutGroup::Bend() {
    if (items.empty()) return;
    const int c = CURRENT_ITEM_IND;
    const float step = rightCircular ? curveAmount : -curveAmount;
    const float t = Clamp01(GetEngine().GetTime().DeltaTime() / kBendSeconds);
    const int last = static_cast<int>(items.size()) - 1;
    auto bendTowards = [&](int index, float targetX) {
        platform::GameObject* item = items[static_cast<size_t>(index)].Get();
        if (item == nullptr) return;
        const glm::vec3 from = LayoutLocalPosition(*item);
        const glm::vec3 to{targetX, from.y, 0.0f};
        SetLayoutLocalPosition(*item, from + (to - from) * t);
    };
    // The limits keep both loops inside the list even when the current index, which scene data can
    // set, lies outside it.
    for (int j = std::max(c + 1, 0); j <= last; ++j) bendTowards(j, static_cast<float>(j - c) * step);
    for (int k = std::min(c, last); k >= 0; --k) bendTowards(k, static_cast<float>(c - k) * step);
}

void ScrollSnapLayoutGroup::Fields(platform::FieldList<ScrollSnapLayoutGroup>& f) {
    f.Add("scrollType", &ScrollSnapLayoutGroup::scrollType)
        .Add("circular", &ScrollSnapLayoutGroup::circular)
        .Add("rightCircular", &ScrollSnapLayoutGroup::rightCircular)
        .Add("curveAmount", &ScrollSnapLayoutGroup::curveAmount)
        .Add("items", &ScrollSnapLayoutGroup::items)
        .Add("spacing", &ScrollSnapLayoutGroup::spacing)
        .Add("selectedSize", &ScrollSnapLayoutGroup::selectedSize)
        .Add("deselectedSize", &ScrollSnapLayoutGroup::deselectedSize)
        .Add("offsetToHideItems", &ScrollSnapLayoutGroup::offsetToHideItems)
        .Add("scrollPanel", &ScrollSnapLayoutGroup::scrollPanel)
        .Add("centerTransform", &ScrollSnapLayoutGroup::centerTransform)
        .Add("selectedObject", &ScrollSnapLayoutGroup::selectedObject)
        .Add("putItemsUnderThisObject", &ScrollSnapLayoutGroup::putItemsUnderThisObject)
        .Add("CURRENT_ITEM_IND", &ScrollSnapLayoutGroup::CURRENT_ITEM_IND);
    // While a drag is on, selection goes on but the pull towards the selected item is held back,
    // so it does not work against the pointer.
    f.Message("OnBeginDrag", [](ScrollSnapLayoutGroup& g) { g.isDragging = true; });
    f.Message("OnEndDrag", [](ScrollSnapLayoutGroup& g) { g.isDragging = false; });
}

}  // namespace game
