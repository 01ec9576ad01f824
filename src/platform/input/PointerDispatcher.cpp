#include "platform/input/PointerDispatcher.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace platform {

namespace {

void TellAll(const Ref<GameObject>& target, void (Component::*hook)()) {
    if (!target) return;
    std::vector<Ref<Component>> components;
    components.reserve(target->ComponentCount());
    for (size_t i = 0; i < target->ComponentCount(); ++i) components.push_back(target->ComponentAt(i).Self());
    for (const Ref<Component>& c : components) {
        // A handler may deactivate or remove the object; the rest then hear nothing.
        if (!target || !target->ActiveInHierarchy()) return;
        if (c && c->IsActiveAndEnabled()) (c.Get()->*hook)();
    }
}

}  // namespace

void PointerDispatcher::Cancel() {
    const Ref<GameObject> target = pressed_;
    pressed_.Reset();
    if (target && target->ActiveInHierarchy()) TellAll(target, &Component::OnPointerCancel);
}

void PointerDispatcher::Dispatch() {
    const Input& input = engine_.GetInput();
    const bool pressed = input.PointerPressedThisFrame();
    const bool released = input.PointerReleasedThisFrame();

    auto release = [this] {
        const Ref<GameObject> target = pressed_;
        pressed_.Reset();
        if (target && target->ActiveInHierarchy()) TellAll(target, &Component::OnPointerUp);
    };
    auto press = [this, &input, &release] {
        // A press whose release never arrived (focus lost mid-press) ends before the next begins,
        // so every object that heard Down hears Up.
        if (pressed_) release();
        const glm::vec2 screen = input.PointerPressPosition();
        if (uiHitTest_ && uiHitTest_(screen)) return;
        const std::vector<Collider2D*> hits = engine_.GetPhysics().OverlapPoint(engine_.ScreenToWorld(screen));
        const auto top = std::find_if(hits.begin(), hits.end(), [](const Collider2D* c) { return c->PointerTarget(); });
        if (top == hits.end()) return;
        pressed_ = (*top)->Object().Self();
        TellAll(pressed_, &Component::OnPointerDown);
    };

    // Still held after a frame with both events: the release came first and a new press follows.
    if (pressed && released && input.PointerHeld()) {
        release();
        press();
        return;
    }
    if (pressed) press();
    if (released) release();
}

}  // namespace platform
