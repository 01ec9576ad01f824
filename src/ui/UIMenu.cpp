/*
 * Clears the play flags, brings the sound icon, music and coin counter up to date, and runs the
 * settings panel and the play button's animation. OpenSettingsButton and CloseSettingsButton share
 * the control flag, which changes at the press and not when a tween ends. Back reloads through
 * Navigation, and AnimateButton chains two scale tweens.
 */
#include "ui/UIMenu.h"

#include "audio/SoundManager.h"
#include "audio/UISound.h"
#include "core/GlobalData.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "ui/Navigation.h"
#include "ui/UIPage.h"

namespace game {

namespace {
// Opens a little past full size: the panel's art is laid out small.
constexpr float kSettingsOpenScale = 1.3f;
constexpr float kSettingsTweenSeconds = 0.5f;

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button, 0, 0, 1, 1);
}
}  // namespace

void UIMenu::OnCreate() { Instance.Register(*this); }

void UIMenu::OnStart() {
    GlobalData::isInGamePlay = false;
    GlobalData::isGameOver = false;
    UISound::UpdateSoundIcon(SoundManager::isSound);
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->CheckSound();
    else
        platform::Log::Line("UIMenu: no sound manager is registered; the menu music is not started");
    UIGamePlayCurrency::UpdateCurrency(GetEngine().GetSettings().GetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 0));
}

void UIMenu::OpenSettingsButton() {
    // CloseSettingsButton plays the click itself, so returning before PlayClick keeps it to one
    // sound a press.
    if (control) {
        CloseSettingsButton();
        return;
    }
    PlayClick();
    if (platform::GameObject* panel = settingspanel.Get()) {
        // Scale is zeroed before the panel is activated, so it is not seen at its old size before
        // the tween takes over.
        panel->SetLocalScale({0.0f, 0.0f, 0.0f});
        panel->SetActive(true);
        GetEngine().GetTweens().ScaleTo(settingspanel, kSettingsOpenScale, kSettingsTweenSeconds)
            .SetEase(platform::Ease::InOutElastic);
    } else {
        platform::Log::Line("UIMenu: no settings panel is set; nothing opens");
    }
    if (platform::GameObject* backdrop = settingsBackdrop.Get()) backdrop->SetActive(true);
    // Set even when no panel is assigned, so the next press takes the closing path either way.
    control = true;
}

void UIMenu::CloseSettingsButton() {
    PlayClick();
    if (platform::GameObject* panel = settingspanel.Get()) {
        GetEngine().GetTweens().ScaleTo(settingspanel, 0.0f, kSettingsTweenSeconds).SetEase(platform::Ease::InOutElastic);
        // The panel has to be active for the shrinking to be seen, and nothing here deactivates it
        // once it reaches zero.
        panel->SetActive(true);
    }
    // The backdrop goes at once, so it takes no presses while the panel is still shrinking.
    if (platform::GameObject* backdrop = settingsBackdrop.Get()) backdrop->SetActive(false);
    control = false;
}

void UIMenu::Back() {
    if (Navigation* navigation = Navigation::Instance.Get())
        navigation->LoadScene(0, true);
    else
        platform::Log::Line("UIMenu: no navigation is registered; the game scene is not reloaded");
}

void UIMenu::AnimateButton() {
    if (!playButton) return;
    // Grows to 1.2 in 0.2 seconds, then on to 1.5 in 0.5 seconds with a bounce. The callback holds
    // a reference instead of the raw pointer, because the menu or its button may be gone when the
    // first tween ends.
    GetEngine().GetTweens().ScaleTo(playButton, 1.2f, 0.2f).OnComplete([self = Self<UIMenu>()] {
        UIMenu* menu = self.Get();
        if (menu == nullptr || !menu->playButton) return;
        menu->GetEngine().GetTweens().ScaleTo(menu->playButton, 1.5f, 0.5f).SetEase(platform::Ease::OutBounce);
        if (menu->IsActiveAndEnabled()) menu->StartSequence(menu->PulseRest());
    });
}

platform::Sequence UIMenu::PulseRest() { co_await platform::Wait(1.0f); }

void UIMenu::Fields(platform::FieldList<UIMenu>& f) {
    f.Add("settingsMoreButton", &UIMenu::settingsMoreButton)
        .Add("settingspanel", &UIMenu::settingspanel)
        .Add("settingsBackdrop", &UIMenu::settingsBackdrop)
        .Add("playButton", &UIMenu::playButton);
    f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);
    f.Message("OpenSettingsButton", &UIMenu::OpenSettingsButton);
    f.Message("CloseSettingsButton", &UIMenu::CloseSettingsButton);
    f.Message("Back", &UIMenu::Back);
    f.Message("AnimateButton", &UIMenu::AnimateButton);
}

}  // namespace game
