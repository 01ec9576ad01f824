#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Button::OnStart() {
    if (Object().GetComponentInChildren<Graphic>() == nullptr)
        Log::Line("Button \"" + Object().Name() + "\" has no Image or other graphic to press; it cannot be clicked");
    if (target && message.empty())
        Log::Line("Button \"" + Object().Name() + "\" has a target but no message; clicks send nothing to it");
}

void Button::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    spring_.Kill();
    if (held) {
        press_ = 1.0f;
        return;
    }
    // Nothing is drawn while off, so there is nothing to spring back.
    if (!IsActiveAndEnabled()) {
        press_ = 0.0f;
        return;
    }
    spring_ = GetEngine()
                  .GetTweens()
                  .FloatTo(Object().Self(), [this] { return press_; }, [this](float v) { press_ = v; }, 0.0f, kSpringSeconds)
                  .SetEase(Ease::OutBack);
}

float Button::DrawnShade() const {
    // The overshoot past rest makes the button a touch larger, never brighter than it is.
    return 1.0f - (1.0f - kPressedShade) * std::clamp(press_, 0.0f, 1.0f);
}

void Button::OnDisable() {
    spring_.Kill();
    held_ = false;
    press_ = 0.0f;
}

void Button::Click() {
    if (!IsInteractable()) return;
    const Ref<Button> self = Self<Button>();
    auto stillHere = [&self] { return self && self->IsActiveAndEnabled(); };

    // Copies: a handler may add or remove listeners while they run.
    const std::function<void()> first = onClick;
    const std::vector<std::function<void()>> listeners = listeners_;
    if (first) {
        first();
        if (!stillHere()) return;
    }
    for (const auto& listener : listeners) {
        if (!listener) continue;
        listener();
        if (!stillHere()) return;
    }

    if (!message.empty()) {
        if (!target) {
            Log::Line("Button \"" + Object().Name() + "\" has no target for its message \"" + message + "\"");
        } else {
            const bool handled =
                argument.empty() ? target->SendMessage(message) : target->SendMessage(message, std::any(argument));
            // Loading refuses such a binding in data; one set up by code says so here.
            if (!handled && self && target)
                Log::Line("Button \"" + Object().Name() + "\": nothing on \"" + target->Name() +
                          "\" handles the message \"" + message + "\"");
        }
        if (!stillHere()) return;
    }
    alsoSend.Invoke("Button \"" + Object().Name() + "\"");
}

void Button::Fields(FieldList<Button>& f) {
    f.Add("interactable", &Button::interactable).Add("target", &Button::target).Add("message", &Button::message).Add("argument", &Button::argument);
    f.Binding(&Button::target, &Button::message, &Button::argument);
    f.Event("alsoSend", &Button::alsoSend);
}

}  // namespace platform
