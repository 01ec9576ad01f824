/*
 * Refreshes the coin counter, marks play as running and pops the level's title in. OnStart sets
 * the flags and starts ShowTitle, which shrinks the title to nothing, waits, then starts the
 * bounce and copies the text from the level controller. GoToGameOver stands apart from that path
 * and answers a bound message.
 */
#include "ui/UIGamePlay.h"

#include "audio/SoundManager.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "ui/UIPage.h"

namespace game {

namespace {
// The level script registers its title when the level is enabled; the pause leaves room for it.
constexpr float kTitleDelaySeconds = 0.5f;
constexpr float kTitleBounceSeconds = 0.2f;
}  // namespace

void UIGamePlay::OnEnable() { Instance.Register(*this); }

void UIGamePlay::OnStart() {
    UIGamePlayCurrency::UpdateCurrency(GetEngine().GetSettings().GetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 0));
    GlobalData::isGameOver = false;
    GlobalData::isInGamePlay = true;
    StartSequence(ShowTitle());
}

platform::Sequence UIGamePlay::ShowTitle() {
    if (!title) {
        platform::Log::Line("UIGamePlay: no title text is set; the level's title is not shown");
        co_return;
    }
    title->Object().SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await platform::Wait(kTitleDelaySeconds);
    // Fetched again because the text may have been destroyed during the wait; the test before the
    // wait proves nothing here.
    platform::Text* text = title.Get();
    if (text == nullptr) co_return;
    GetEngine().GetTweens().ScaleTo(text->Object().Self(), 1.0f, kTitleBounceSeconds).SetEase(platform::Ease::OutBounce);
    if (LevelController* level = Controller::self ? Controller::self->levelController.Get() : nullptr)
        text->text = level->gameTitletxt;
    else
        platform::Log::Line("UIGamePlay: no level controller is registered; the title text stays");
}

void UIGamePlay::GoToGameOver() {
    // Plays the click and nothing more: neither the page nor the play flags change here.
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button, 0, 0, 1, 1);
}

void UIGamePlay::Fields(platform::FieldList<UIGamePlay>& f) {
    f.Add("title", &UIGamePlay::title);
    f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);
    f.Message("GoToGameOver", &UIGamePlay::GoToGameOver);
}

}  // namespace game
