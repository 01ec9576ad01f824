#include "ui/UIButton.h"

#include "audio/SoundManager.h"
#include "core/Controller.h"
#include "core/CoreKeys.h"
#include "core/GameController.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "ui/Navigation.h"

namespace game {

namespace {

GameController* Game() {
    Controller* controller = Controller::self.Get();
    if (controller == nullptr || !controller->gameController) {
        platform::Log::Line("UIButton: there is no game controller");
        return nullptr;
    }
    return controller->gameController.Get();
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

void UIButton::OnMessage(const std::string& name, const std::any& argument) {
    if (name == "Play") {
        Play();
    } else if (name == "Replay") {
        Replay();
    } else if (name == "Home") {
        Home();
    } else if (name == "StartLevel") {
        if (const int* number = std::any_cast<int>(&argument))
            StartLevel(*number);
        else
            platform::Log::Line("UIButton: StartLevel needs a level number");
    }
}

}  // namespace game
