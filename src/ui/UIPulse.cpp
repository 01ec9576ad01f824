#include "ui/UIPulse.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

void UIPulse::Play() {
    if (!playing_) rest_ = Object().LocalScale();
    playing_ = true;
    elapsed_ = 0.0f;
    Object().SetLocalScale(rest_);
}

void UIPulse::Stop() {
    if (!playing_) return;
    playing_ = false;
    Object().SetLocalScale(rest_);
}

float UIPulse::Swell(float elapsed) {
    const float phase = std::fmod(elapsed, kPeriodSeconds) / kPeriodSeconds;
    return kGrowth * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
}

void UIPulse::OnStart() {
    // A click ends the pulse even when the press began and ended within one frame.
    if (platform::Button* button = Object().GetComponent<platform::Button>()) {
        const platform::Ref<UIPulse> self = Self<UIPulse>();
        button->AddListener([self] {
            if (self) self.Get()->Stop();
        });
    }
}

void UIPulse::OnUpdate() {
    if (!playing_) return;
    // The press itself ends it, so the button's own pressed look is not fought over.
    const platform::Ref<platform::Button> pressed = GetEngine().GetUi().PressedButton();
    if (pressed && &pressed->Object() == &Object()) {
        Stop();
        return;
    }
    elapsed_ += GetEngine().GetTime().DeltaTime();
    Object().SetLocalScale(rest_ * (1.0f + Swell(elapsed_)));
}

void UIPulse::OnDisable() { Stop(); }

}  // namespace game
