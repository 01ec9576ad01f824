#include "ui/UIButton.h"

#include <charconv>
#include <functional>
#include <map>

#include "audio/SoundManager.h"
#include "audio/UISound.h"
#include "core/CONSTANT.h"
#include "core/Controller.h"
#include "core/CoreKeys.h"
#include "core/GameController.h"
#include "core/GlobalData.h"
#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "shop/StoreManager.h"
#include "ui/Navigation.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"

namespace game {

namespace {

constexpr float kHintSeconds = 1.0f;
constexpr int kGiftCoins = 25;
constexpr int kGiveCoins = 50;

GameController* Game() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->gameController) {
        platform::Log::Line("UIButton: there is no game controller");
        return nullptr;
    }
    return controller->gameController.Get();
}

void AnnounceCoins(const char* text) {
    if (IncentivePopUp* popup = IncentivePopUp::Instance.Get())
        popup->Open(text, "OK", false, [](bool) {});
    else
        platform::Log::Line("UIButton: there is no incentive popup to announce the coins");
}

const std::string* Text(const std::any& argument) { return std::any_cast<std::string>(&argument); }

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
    GetEngine().GetSettings().SetInt(CoreKeys::MENU, 0);
    Click();
}

void UIButton::StartLevel(int number) {
    GetEngine().GetSettings().SetInt(CoreKeys::LEVELS_KEY, number);
    Click();
    Replay();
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
        sound->ToggleSound([](bool isSoundOn) {
            Click();
            UISound::UpdateSoundIcon(isSoundOn);
        });
    }
}

void UIButton::GiveCoin() {
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, kGiveCoins);
    AnnounceCoins("50 COINS!");
}

void UIButton::FreeGift() {
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, kGiftCoins);
    AnnounceCoins("25 COINS!");
    IncentiveService::SaveCurrentTime("DAILY_OFFER_TIME");
    IncentiveService::SetFlagToFirstTimeOffer();
}

void UIButton::Hint() {
    GlobalData::arrowOn = true;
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
    GetEngine().GetApplication().OpenUrl(CONSTANT::FB_PAGE);
}

void UIButton::OnMessage(const std::string& name, const std::any& argument) {
    static const std::map<std::string, void (UIButton::*)()> kHandlers = {
        {"Play", &UIButton::Play},
        {"Replay", &UIButton::Replay},
        {"Home", &UIButton::Home},
        {"Back", &UIButton::Back},
        {"OpenLevelSelection", &UIButton::OpenLevelSelection},
        {"PurchasePopUp", &UIButton::PurchasePopUp},
        {"Settings", &UIButton::Settings},
        {"CloseSettingsButton", &UIButton::CloseSettingsButton},
        {"ToggleSound", &UIButton::ToggleSound},
        {"GiveCoin", &UIButton::GiveCoin},
        {"FreeGift", &UIButton::FreeGift},
        {"Hint", &UIButton::Hint},
        {"Revive", &UIButton::Revive},
        {"Like", &UIButton::Like},
        {"PlayButtonSound", &UIButton::PlayButtonSound},
        {"More", &UIButton::More},
        {"Rate", &UIButton::Rate},
        {"Rank", &UIButton::Rank},
        {"OpenFreeGiftPanel", &UIButton::OpenFreeGiftPanel},
        {"OpenCharacterGiftPanel", &UIButton::OpenCharacterGiftPanel},
        {"NextLevel", &UIButton::NextLevel},
        {"ShowHome", &UIButton::ShowHome},
    };
    if (const auto handler = kHandlers.find(name); handler != kHandlers.end()) {
        (this->*handler->second)();
        return;
    }
    const std::string* text = Text(argument);
    if (name == "StartLevel") {
        int number = 0;
        const int* given = std::any_cast<int>(&argument);
        if (given != nullptr) {
            number = *given;
        } else if (text == nullptr ||
                   std::from_chars(text->data(), text->data() + text->size(), number).ptr != text->data() + text->size()) {
            platform::Log::Line("UIButton: StartLevel needs a level number");
            return;
        }
        StartLevel(number);
    } else if (name == "DeactiveButton" || name == "DisableButton") {
        platform::GameObject* object = text != nullptr ? GetEngine().GetScene().Find(*text) : nullptr;
        if (object == nullptr) {
            platform::Log::Line("UIButton: " + name + " needs the path of an object in the scene");
            return;
        }
        object->SetActive(false);
    } else if (name == "UnlockItem") {
        UnlockItem(text != nullptr && *text == "true");
    }
}

}  // namespace game
