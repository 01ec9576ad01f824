#include "ui/Navigation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "toolkit/Actions.h"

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
    co_await Actions::FadeTo(panel, 1.0f, loadingTime);
    GetEngine().LoadScene(level);
}

platform::Sequence Navigation::FadeOut() {
    co_await Actions::FadeTo(panel, 0.0f, loadingTime);
    if (canvas) canvas->Object().SetActive(false);
    isLoading = false;
}

}  // namespace game
