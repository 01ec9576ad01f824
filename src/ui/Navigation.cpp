#include "ui/Navigation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace game {

void Navigation::OnCreate() { Instance.Register(*this); }

void Navigation::LoadScene(int level, bool isToAnimate) {
    if (isLoading) return;
    if (isToAnimate) {
        StartSequence(FadeIn(level));
        return;
    }
    isLoading = true;
    GetEngine().LoadScene(level);
}

void Navigation::EndLoad() { StartSequence(FadeOut()); }

void Navigation::OnSceneLoaded() {
    if (autoHideLoadingPanel) StartSequence(FadeOut());
}

platform::Sequence Navigation::FadeIn(int level) {
    isLoading = true;
    if (platform::Image* image = panel.Get()) {
        platform::Color c = image->GetColor();
        c.a = 0.0f;
        image->SetColor(c);
    } else {
        platform::Log::Line("Navigation: no overlay panel is set; the scene loads without the fade");
    }
    if (canvas) canvas->Object().SetActive(true);
    co_await FadeTo(panel, 1.0f, loadingTime);
    GetEngine().LoadScene(level);
}

platform::Sequence Navigation::FadeOut() {
    co_await FadeTo(panel, 0.0f, loadingTime);
    if (canvas) canvas->Object().SetActive(false);
    isLoading = false;
}

// Each step advances by one frame delta and writes; the step that reaches the end writes the
// target exactly, and the sequence ends at its next resumption.
platform::Sequence Navigation::FadeTo(platform::Ref<platform::Image> image, float aValue, float duration) {
    if (!image) co_return;
    const platform::Color start = image->GetColor();
    platform::Color target = start;
    target.a = aValue;
    float t = 0.0f;
    while (t < 1.0f) {
        platform::Image* img = image.Get();
        if (img == nullptr) co_return;
        // A zero or negative duration means no fade: straight to the target.
        t = duration > 0.0f ? t + GetEngine().GetTime().DeltaTime() / duration : 1.0f;
        const float u = std::clamp(t, 0.0f, 1.0f);
        if (u >= 1.0f) {
            img->SetColor(target);  // exactly the target, whatever the rounding of the sum
        } else {
            img->SetColor({start.r + (target.r - start.r) * u, start.g + (target.g - start.g) * u,
                           start.b + (target.b - start.b) * u, start.a + (target.a - start.a) * u});
        }
        co_await platform::NextFrame();
    }
}

}  // namespace game
