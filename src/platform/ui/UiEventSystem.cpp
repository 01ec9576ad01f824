#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Backend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRaycaster.h"

namespace platform {

namespace {

// The nearest enabled component of this type from the object up its parents.
template <class T>
Ref<T> NearestUp(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->Parent())
        for (T* c : o->GetComponents<T>())
            if (c->IsActiveAndEnabled()) return c->template Self<T>();
    return {};
}

}  // namespace

struct UiEventSystem::Impl {
    explicit Impl(Engine& e) : engine(e) {}

    void Press(const glm::vec2& at);
    void Move(const glm::vec2& to);
    void Release(const glm::vec2& at);
    void Cancel();
    void Forget();
    // The held button looks pressed only while the pointer is over it.
    void FollowHeldLook(const glm::vec2& at);

    Engine& engine;
    std::vector<Ref<Canvas>> canvases;  // in the order they were enabled
    std::unique_ptr<FontSource> fonts;

    bool pressing = false;  // a press the UI took is in progress
    bool dragging = false;  // ... and it became a drag of `view`
    glm::vec2 pressAt{0.0f};
    glm::vec2 lastAt{0.0f};
    glm::vec2 lookAt{0.0f};  // where the held look was last checked
    Ref<Button> button;
    Ref<ScrollView> view;
};

void UiEventSystem::Impl::Forget() {
    if (button) button->SetHeld(false);
    pressing = false;
    dragging = false;
    button.Reset();
    view.Reset();
}

void UiEventSystem::Impl::Press(const glm::vec2& at) {
    Forget();
    const std::vector<Ref<GameObject>> hits = UiRaycaster::Raycast(engine, at);
    if (hits.empty() || !hits.front()) return;  // the world's press
    pressing = true;
    pressAt = lastAt = lookAt = at;
    button = NearestUp<Button>(hits.front().Get());
    view = NearestUp<ScrollView>(hits.front().Get());
    if (button && button->IsInteractable()) button->SetHeld(true);
}

void UiEventSystem::Impl::FollowHeldLook(const glm::vec2& at) {
    if (!button) return;
    if (!button->IsInteractable()) {
        button->SetHeld(false);
        return;
    }
    // Only a moved pointer can have left or come back over the button.
    if (at == lookAt) return;
    lookAt = at;
    const std::vector<Ref<GameObject>> hits = UiRaycaster::Raycast(engine, at);
    button->SetHeld(!hits.empty() && NearestUp<Button>(hits.front().Get()) == button);
}

void UiEventSystem::Impl::Move(const glm::vec2& to) {
    if (!pressing) return;
    if (!dragging && view && view->IsActiveAndEnabled() && glm::distance(to, pressAt) > kDragThreshold) {
        dragging = true;
        // A press that became a drag clicks nothing, and its button springs back.
        if (button) button->SetHeld(false);
        button.Reset();
        view->BeginDrag();
        // The content follows the pointer from where it went down, not from where the drag began.
        lastAt = pressAt;
    }
    if (dragging && view && view->Dragging()) {
        view->MoveContent(to - lastAt);
        lastAt = to;
    }
    FollowHeldLook(to);
}

void UiEventSystem::Impl::Release(const glm::vec2& at) {
    const bool wasDragging = dragging;
    const Ref<Button> pressed = button;
    const Ref<ScrollView> dragged = view;
    Forget();
    if (wasDragging) {
        if (dragged) dragged->EndDrag();
        return;
    }
    if (!pressed || !pressed->IsInteractable()) return;
    const std::vector<Ref<GameObject>> hits = UiRaycaster::Raycast(engine, at);
    if (!hits.empty() && NearestUp<Button>(hits.front().Get()) == pressed) pressed->Click();
}

void UiEventSystem::Impl::Cancel() {
    const bool wasDragging = dragging;
    const Ref<ScrollView> dragged = view;
    Forget();
    if (wasDragging && dragged) dragged->EndDrag();
}

UiEventSystem::UiEventSystem(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

UiEventSystem::~UiEventSystem() = default;

void UiEventSystem::Dispatch() {
    UpdateLayout();
    const Input& input = impl_->engine.GetInput();
    const bool pressed = input.PointerPressedThisFrame();
    const bool released = input.PointerReleasedThisFrame();

    // Still held after a frame with both events: the release came first and a new press follows.
    // Only the new press's position is known; the lift is taken to have been there too.
    if (pressed && released && input.PointerHeld()) {
        if (impl_->pressing) {
            impl_->Move(input.PointerPressPosition());
            impl_->Release(input.PointerPressPosition());
        }
        impl_->Press(input.PointerPressPosition());
        impl_->Move(input.PointerPosition());
        return;
    }
    if (pressed) {
        // A press whose release never arrived (focus lost mid-press) ends without a click.
        if (impl_->pressing) impl_->Cancel();
        impl_->Press(input.PointerPressPosition());
    }
    impl_->Move(input.PointerPosition());
    if (released && impl_->pressing) impl_->Release(input.PointerPosition());
}

void UiEventSystem::UpdateLayout() {
    for (const Ref<Canvas>& canvas : CanvasesInDrawingOrder())
        if (canvas && canvas->IsActiveAndEnabled()) canvas->UpdateLayout();
}

void UiEventSystem::AddCanvas(Canvas& canvas) {
    for (const Ref<Canvas>& c : impl_->canvases)
        if (c.Get() == &canvas) return;
    impl_->canvases.push_back(canvas.Self<Canvas>());
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(impl_->canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Ref<Canvas>> UiEventSystem::CanvasesInDrawingOrder() const {
    std::erase_if(impl_->canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Ref<Canvas>> out = impl_->canvases;
    std::stable_sort(out.begin(), out.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Ref<Button> UiEventSystem::PressedButton() const { return impl_->button; }

Ref<ScrollView> UiEventSystem::PressedView() const { return impl_->view; }

bool UiEventSystem::Dragging() const { return impl_->dragging; }

FontSource& UiEventSystem::Fonts() {
    if (!impl_->fonts) impl_->fonts = impl_->engine.GetBackend().OpenFonts(FontFaces::Defaults(impl_->engine.Assets().AssetsDir()));
    return *impl_->fonts;
}

}  // namespace platform
