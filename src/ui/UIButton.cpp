/*
 * Turns button presses into calls on the game controller, page manager, popup, shop, sound and
 * settings. Fields ties message names to handlers, and a handler that takes an argument gets it
 * parsed from the button's text. Manager instances are looked up at the press, and a missing one
 * leads to a log line or a quiet skip. Level starts share one path: PlayAgain finds a number,
 * StartLevel stores it, and Replay asks the controller to run it. What outlasts a press lives
 * elsewhere, in the settings keys and the GlobalData flags.
 */
#include "ui/UIButton.h"

#include "audio/SoundManager.h"
#include "audio/UISound.h"
#include "core/CONSTANT.h"
#include "core/Controller.h"
#include "core/CoreKeys.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "services/SocialService.h"
#include "shop/StoreManager.h"
#include "ui/Navigation.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"
#include "ui/UIMessage.h"

namespace game {

namespace {

// Shared by the pulse in Hint and the wait in HideHint, so a change here keeps both the same
// length.
constexpr float kHintSeconds = 1.0f;
// The announcement in FreeGift spells the amount out in its own text, as GiveCoin does for
// kGiveCoins; change number and text together.
constexpr int kGiftCoins = 25;
constexpr int kGiveCoins = 50;

// Null covers two cases, no Controller at all and a Controller whose gameController is unset.
// Callers test the result and go on with the rest of their work, so Play still clicks without a
// controller.
GameController* Game() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->gameController) {
        platform::Log::Line("UIButton: there is no game controller");
        return nullptr;
    }
    return controller->gameController.Get();
}

// The number of the level on the board (1 = first), found by the name of the template it was made
// from (its copy carries the engine's "(Clone)" after it); 0 when none runs.
int PlayedLevelNumber() {
    Controller* controller = Controller::self.Get();
    const LevelController* level = controller != nullptr ? controller->levelController.Get() : nullptr;
    if (level == nullptr || !level->currenLevelGO) return 0;
    const std::string& name = level->currenLevelGO->Name();
    for (size_t i = 0; i < level->levels.size(); ++i) {
        // An unset slot is skipped but still counts as a position: with the slots A, unset, C, a
        // running C gives 3, not 2.
        if (!level->levels[i]) continue;
        const std::string& templ = level->levels[i].Name();
        // Both the bare name and the suffixed one match. If two templates share a name, the lower
        // number is returned.
        if (name == templ || name == templ + "(Clone)") return static_cast<int>(i) + 1;
    }
    return 0;
}

// Callers pay the coins before calling this, so a missing popup loses only the message.
void AnnounceCoins(const char* text) {
    if (IncentivePopUp* popup = IncentivePopUp::Instance.Get())
        popup->Open(text, "OK", false, [](bool) {});
    else
        platform::Log::Line("UIButton: there is no incentive popup to announce the coins");
}

}  // namespace

void UIButton::Click() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->button, 0, 0, 1, 1);
}

void UIButton::Play() {
    if (GameController* game = Game()) game->DoPlay();
    Click();
}

void UIButton::Replay() {
    if (GameController* game = Game()) game->DoReplay();
    // Written even when no game controller was found. Home writes 1 to the same key.
    GetEngine().GetSettings().SetInt(CoreKeys::MENU, 0);
    Click();
}

void UIButton::StartLevel(int number) {
    // Stored before Replay runs, so the key already holds the new number when the controller is
    // asked to replay.
    GetEngine().GetSettings().SetInt(CoreKeys::LEVELS_KEY, number);
    Click();
    Replay();
}

void UIButton::PlayAgain() {
    const int number = PlayedLevelNumber();
    // Zero can stand for "none" because level numbers start at 1. The number comes from the board
    // that is running, not from LEVELS_KEY, which StartLevel then overwrites with it.
    if (number == 0) {
        platform::Log::Line("UIButton: no level was played to play again");
        Click();
        return;
    }
    StartLevel(number);
}

void UIButton::Home() {
    if (Navigation* navigation = Navigation::Instance.Get())
        navigation->LoadScene(0, true);
    else
        platform::Log::Line("UIButton: there is no scene navigation");
    GetEngine().GetSettings().SetInt(CoreKeys::MENU, 1);
}

void UIButton::Back() {
    if (Navigation* navigation = Navigation::Instance.Get()) navigation->Back();
}

void UIButton::OpenLevelSelection() {
    if (UI* ui = UI::Instance.Get(); ui != nullptr && ui->levelSelectionPrefab)
        ui->levelSelectionPrefab->SetActive(true);
    else
        platform::Log::Line("UIButton: there is no level selection to open");
    Click();
}

void UIButton::Purchase() {
    // Raised before Show is asked, so the flag is already up by the time the purchase page is
    // made.
    GlobalData::isInPurchasePage = true;
    // The page manager drops a second change while one is under way, so a double press opens one page.
    if (UI* ui = UI::Instance.Get())
        ui->Show(ui->purchasePrefab, true, true);
    else
        platform::Log::Line("UIButton: there is no page manager to open the shop");
}

void UIButton::ShowPage(const std::string& name) {
    UI* ui = UI::Instance.Get();
    if (ui == nullptr) {
        platform::Log::Line("UIButton: there is no page manager to show the page \"" + name + "\"");
        return;
    }
    for (const platform::TemplateRef& page : ui->pages) {
        // The test for an unset template comes before its name is read. The comparison is exact,
        // including upper and lower case.
        if (page && page.Name() == name) {
            // The outgoing page is destroyed, not just hidden, and the change runs behind the
            // loading overlay. Show ignores the request while another change is under way.
            ui->Show(page, true, true);
            return;
        }
    }
    platform::Log::Line("UIButton: the page manager has no page \"" + name + "\"");
}

void UIButton::PurchasePopUp() {
    if (IncentivePopUp* popup = IncentivePopUp::Instance.Get()) popup->OpenCoinPopUp();
}

void UIButton::Settings() {
    if (UIMenu* menu = UIMenu::Instance.Get()) menu->OpenSettingsButton();
    Click();
}

void UIButton::CloseSettingsButton() {
    if (UIMenu* menu = UIMenu::Instance.Get()) menu->CloseSettingsButton();
}

void UIButton::ToggleSound() {
    if (SoundManager* sound = SoundManager::Instance.Get()) {
        // The click and the icon wait for the toggle's answer. The callback captures nothing and
        // Click is static, so it doesn't depend on this button still existing.
        sound->ToggleSound([](bool isSoundOn) {
            Click();
            UISound::UpdateSoundIcon(isSoundOn);
        });
    }
}

void UIButton::GiveCoin() {
    // Pays on every press, without the due check that FreeGift makes.
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, kGiveCoins);
    AnnounceCoins("50 COINS!");
}

void UIButton::FreeGift() {
    // The button shows greyed while nothing is due; a press that reaches here anyway pays nothing.
    const IncentiveService* incentives = IncentiveService::Instance.Get();
    if (incentives == nullptr) {
        platform::Log::Line("UIButton: there is no incentive service to tell whether a gift is due; none is paid");
        return;
    }
    // One due offer is enough, and a press pays a single gift even when both are due.
    if (!incentives->IsToShowFirstTimeOffer() && !incentives->IsToShowDailyOffer()) return;
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, kGiftCoins);
    AnnounceCoins("25 COINS!");
    // Both records are written whichever offer was due, so taking the first-time gift also saves
    // the daily offer's time.
    IncentiveService::SaveCurrentTime("DAILY_OFFER_TIME");
    IncentiveService::SetFlagToFirstTimeOffer();
}

void UIButton::Hint() {
    GlobalData::arrowOn = true;
    // Where the checked solutions know the board, its next move pulses beside the arrows.
    if (StoryScript* level = StoryScript::Running()) level->PulseNextMove(kHintSeconds);
    // The wait runs as a sequence, so the press returns at once while the arrows stay on.
    StartSequence(HideHint());
}

platform::Sequence UIButton::HideHint() {
    co_await platform::Wait(kHintSeconds);
    GlobalData::arrowOn = false;
}

void UIButton::Revive() {
    if (GameController* game = Game()) game->DoRevive();
}

void UIButton::Like() {
    Click();
    if (CONSTANT::FB_PAGE.empty()) {
        platform::Log::Line("UIButton: the build settings name no page to open");
        return;
    }
    // Success ends here; a false result falls through to the on-screen message.
    if (GetEngine().GetApplication().OpenUrl(CONSTANT::FB_PAGE)) return;
    // No browser could start: the player can still type the address.
    UIMessage::Tell("Could not open the browser. Visit " + CONSTANT::FB_PAGE);
}

void UIButton::Leaderboard() {
    Click();
    SocialService::ShowLeaderBoard();
}

void UIButton::Achievements() {
    Click();
    SocialService::ShowAchievement();
}

void UIButton::Share() {
    Click();
    if (SocialService* social = SocialService::Instance.Get())
        social->Share(true);
    else
        platform::Log::Line("UIButton: there is no social service to share with");
}

// The strings are what buttons send, so renaming a method is harmless as long as its string stays
// the same.
void UIButton::Fields(platform::FieldList<UIButton>& f) {
    f.Message("Play", &UIButton::Play);
    f.Message("Replay", &UIButton::Replay);
    // The type in angle brackets is the handler's parameter type: the text "12" reaches StartLevel
    // as the number 12.
    f.Message<int>("StartLevel", &UIButton::StartLevel).Needing("a level number").ParsingText();
    f.Message("PlayAgain", &UIButton::PlayAgain);
    f.Message("Home", &UIButton::Home);
    f.Message("Back", &UIButton::Back);
    f.Message("OpenLevelSelection", &UIButton::OpenLevelSelection);
    f.Message("Purchase", &UIButton::Purchase);
    f.Message("PurchasePopUp", &UIButton::PurchasePopUp);
    f.Message("Settings", &UIButton::Settings);
    f.Message("CloseSettingsButton", &UIButton::CloseSettingsButton);
    f.Message("ToggleSound", &UIButton::ToggleSound);
    f.Message("GiveCoin", &UIButton::GiveCoin);
    f.Message("FreeGift", &UIButton::FreeGift);
    f.Message("Hint", &UIButton::Hint);
    f.Message("Revive", &UIButton::Revive);
    f.Message("Like", &UIButton::Like);
    f.Message("Leaderboard", &UIButton::Leaderboard);
    f.Message("Achievements", &UIButton::Achievements);
    f.Message("Share", &UIButton::Share);
    f.Message("PlayButtonSound", &UIButton::PlayButtonSound);
    f.Message("More", &UIButton::More);
    f.Message("Rate", &UIButton::Rate);
    f.Message("Rank", &UIButton::Rank);
    f.Message("OpenFreeGiftPanel", &UIButton::OpenFreeGiftPanel);
    f.Message("OpenCharacterGiftPanel", &UIButton::OpenCharacterGiftPanel);
    // This handler, ShowHome and UnlockItem have empty bodies; registering them lets buttons that
    // send these names find a handler.
    f.Message("NextLevel", &UIButton::NextLevel);
    f.Message("ShowHome", &UIButton::ShowHome);
    f.Message<bool>("UnlockItem", &UIButton::UnlockItem).ParsingText();
    // The object to switch off comes as its path in the scene.
    f.Message<platform::GameObject&>("DeactiveButton", &UIButton::DeactiveButton)
        .Needing("the path of an object in the scene")
        .ParsingText();
    // Does the same as DeactiveButton; both names are registered because buttons are matched by
    // name.
    f.Message<platform::GameObject&>("DisableButton", &UIButton::DisableButton)
        .Needing("the path of an object in the scene")
        .ParsingText();
    f.Message<platform::GameObject&>("ActiveButton", &UIButton::ActiveButton)
        .Needing("the path of an object in the scene")
        .ParsingText();
    f.Message<std::string>("ShowPage", &UIButton::ShowPage).Needing("the name of a page").ParsingText();
}

}  // namespace game
