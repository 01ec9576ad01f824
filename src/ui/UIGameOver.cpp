/*
 * Sets the game-over flag, refreshes both coin displays from the stored balance, and fills in the
 * title and finish picture of the level the registry leads to. OnStart does this in one pass and
 * then starts PlayConfetti, which walks the registry again after its wait. A missing level
 * controller or widget drops only the part that needs it.
 */
#include "ui/UIGameOver.h"

#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "core/UIController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"
#include "ui/UIPage.h"

namespace game {

namespace {
constexpr float kTitlePopSeconds = 0.5f;
constexpr float kConfettiDelaySeconds = 0.2f;
}  // namespace

void UIGameOver::OnCreate() { Instance.Register(*this); }

void UIGameOver::OnStart() {
    // isInGamePlay stays up: the back key keeps doing nothing on this page.
    GlobalData::isGameOver = true;
    const int balance = GetEngine().GetSettings().GetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 0);
    UIPurchasePageCurrency::UpdateCurrency(balance);
    UIGamePlayCurrency::UpdateCurrency(balance);

    Controller* registry = Controller::self.Get();
    const LevelController* level = registry != nullptr ? registry->levelController.Get() : nullptr;
    if (level == nullptr) platform::Log::Line("UIGameOver: no level controller is registered; no title or picture is shown");

    if (platform::Text* text = title.Get()) {
        // Zero scale comes first so the tween has the whole way to 1 to run. This happens without
        // a level too; the title then pops in with the text it already had.
        text->Object().SetLocalScale({0.0f, 0.0f, 0.0f});
        if (level != nullptr) text->text = level->gameTitletxt;
        GetEngine().GetTweens().ScaleTo(text->Object().Self(), 1.0f, kTitlePopSeconds).SetEase(platform::Ease::OutExpo);
    }
    if (platform::Image* picture = image.Get(); picture != nullptr && level != nullptr)
        picture->sprite = level->currentLevelFinishImage;

    StartSequence(PlayConfetti());
}

platform::Sequence UIGameOver::PlayConfetti() {
    co_await platform::Wait(kConfettiDelaySeconds);
    // Looked up after the wait rather than handed in, since what was registered before it may be
    // gone by now.
    Controller* registry = Controller::self.Get();
    const UIController* ui = registry != nullptr ? registry->uiController.Get() : nullptr;
    platform::ParticleEmitter* confetti = ui != nullptr ? ui->confetti.Get() : nullptr;
    if (confetti == nullptr) {
        platform::Log::Line("UIGameOver: no confetti effect is set on the UI controller; none plays");
        co_return;
    }
    confetti->Play();
}

void UIGameOver::Fields(platform::FieldList<UIGameOver>& f) {
    f.Add("nextButton", &UIGameOver::nextButton)
        .Add("retryButton", &UIGameOver::retryButton)
        .Add("title", &UIGameOver::title)
        .Add("image", &UIGameOver::image);
    // Leaving this page is not held up: the handler calls back with true as soon as it is asked.
    f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);
}

}  // namespace game
