/*
 * Drives one run of the game scene. OnStart resets the shared state, settles the stored tutorial
 * state and starts a sequence that may go straight into play a frame later; DoPlay then spawns the
 * level and swaps page and music. A win goes through DoGameOver, which stores progress first and
 * shows the page after a wait. The other controllers are looked up at each use, and a missing one
 * costs a log line while the remaining steps still run. What must survive a restart is kept in
 * Settings.
 */
#include "core/GameController.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "audio/SoundManager.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"
#include "ui/Navigation.h"
#include "ui/UI.h"

namespace game {

namespace {
constexpr float kGameOverDelaySeconds = 2.0f;
constexpr float kDestroyDelaySeconds = 0.2f;
constexpr float kMenuMusicFadeSeconds = 1.0f;
// Orders up to 5 are held still. StickView draws the held piece at order 8 by default, so it stays
// outside the still picture.
constexpr int kStillLayersBelow = 6;

// Returns null both when no Controller is registered and when its levelController reference is
// empty, so callers need one check for the two cases.
LevelController* CurrentLevelController() {
    Controller* registry = Controller::self.Get();
    return registry != nullptr ? registry->levelController.Get() : nullptr;
}
}  // namespace

void GameController::OnStart() {
    // The page, the story frames' art, the captions and the tray with its badges and names (orders
    // below 6) hold still while a piece is dragged over them: the window keeps them as one picture
    // and redraws what moves (the hint arrows, the held piece and the stick are drawn above).
    GetEngine().GetRenderer().SetStillLayersBelow(kStillLayersBelow);
    DoReset();
    platform::Settings& settings = GetEngine().GetSettings();
    // Written only when the key is missing, so later starts keep the stored progress. A fresh
    // install gets -1 and stays at initial; with -1 stored and level 5 in LEVELS_KEY, the test
    // below stores 4, allDone.
    if (!settings.HasKey(hasTutorialShown)) settings.SetInt(hasTutorialShown, -1);
    // Older installs stored -1 as well and never changed it: a stored level past the first says this
    // player has dropped pieces before, so the first-run hand is not for them.
    if (GetTutorialState() == TutorialState::initial && settings.GetInt(CoreKeys::LEVELS_KEY) > 1)
        SetTutorialState(TutorialState::allDone);
    StartSequence(GameLoadLevel());
}

platform::Sequence GameController::GameLoadLevel() {
    // DoPlay runs no earlier than the next frame, once OnStart has returned.
    co_await platform::NextFrame();
    const platform::Settings& settings = GetEngine().GetSettings();
    // A missing value counts as "stay on the menu".
    if (settings.HasKey(CoreKeys::MENU) && settings.GetInt(CoreKeys::MENU) == 0) DoPlay();
}

// Shows the stored balance on both currency displays and lowers the play flag. The flag is static
// and survives a scene reload, so without this a new scene would start with the last one's value.
void GameController::DoReset() {
    UIPurchasePageCurrency::UpdateCurrency(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY));
    UIGamePlayCurrency::UpdateCurrency(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY));
    GlobalData::isInGamePlay = false;
}

void GameController::DoPlay() {
    if (LevelController* level = CurrentLevelController())
        level->SpawnLevel();
    else
        platform::Log::Line("GameController: no level controller is registered; no level is spawned");

    if (UI* ui = UI::Instance.Get())
        ui->Show(ui->gamePlayPrefab, true, false);
    else
        platform::Log::Line("GameController: no page manager is registered; the gameplay page is not shown");

    if (SoundManager* sound = SoundManager::Instance.Get()) {
        // The menu music fades over one second while the gameplay track is started at once, so the
        // two can overlap.
        sound->StopBG(sound->gameStartMusic, kMenuMusicFadeSeconds);
        sound->PlaySound(sound->gameplayBgSoung, 0, 0, 1, 1);
    } else {
        platform::Log::Line("GameController: no sound manager is registered; the music does not change");
    }
}

void GameController::DoGameOver() { StartSequence(IE_GameOver()); }

platform::Sequence GameController::IE_GameOver() {
    // Stored at the moment of the win, so quitting during the wait keeps the progress.
    if (LevelController* level = CurrentLevelController())
        level->OnLevelFinish(true);
    else
        platform::Log::Line("GameController: no level controller is registered; the next level is not stored");
    // The sequence is suspended here for two seconds while the game goes on running.
    co_await platform::Wait(kGameOverDelaySeconds);
    // The page manager is fetched after the wait, so no pointer to it is held across those two
    // seconds.
    if (UI* ui = UI::Instance.Get())
        ui->Show(ui->gameOverPrefab, true, true);
    else
        platform::Log::Line("GameController: no page manager is registered; the game-over page is not shown");
}

void GameController::DoReplay() {
    if (Navigation* navigation = Navigation::Instance.Get())
        navigation->LoadScene(0, true);
    else
        platform::Log::Line("GameController: no navigation is registered; the game scene is not reloaded");
}

void GameController::DoRevive() { GetEngine().GetTime().SetTimeScale(1.0f); }

void GameController::DestroyGO(const platform::Ref<platform::GameObject>& go) {
    platform::GameObject* object = go.Get();
    if (object == nullptr) {
        platform::Log::Line("GameController: DestroyGO was given no object");
        return;
    }
    platform::Log::Line(object->Name());
    // The object stays in the scene for another 0.2 seconds, so callers must not count on it being
    // gone when this returns.
    GetEngine().GetScene().Destroy(*object, kDestroyDelaySeconds);
}

void GameController::SetLastAdvShowTime() {
    const std::tm now = GetEngine().GetApplication().LocalTime();
    std::ostringstream text;
    // The %c form follows the stream's locale, so the layout of the stored text can differ between
    // devices.
    text << std::put_time(&now, "%c");
    GetEngine().GetSettings().SetString(CoreKeys::LAST_ADV_SHOW_TIME, text.str());
}

GameController::TutorialState GameController::GetTutorialState() const {
    // The stored number is not simply the enum value: initial is 0 in the enum but -1 in storage.
    // A stored 0 or 4, or any other number without a case, reads as allDone.
    switch (GetEngine().GetSettings().GetInt(hasTutorialShown)) {
        case -1: return TutorialState::initial;
        case 1: return TutorialState::waxRoller;
        case 2: return TutorialState::waxPull;
        case 3: return TutorialState::shave;
        default: return TutorialState::allDone;
    }
}

void GameController::SetTutorialState(TutorialState tState) {
    // Asking for initial changes nothing, so this method cannot restart the tutorial. Without the
    // check, initial would be stored as 0, which GetTutorialState reads as allDone.
    if (tState == TutorialState::initial) return;
    GetEngine().GetSettings().SetInt(hasTutorialShown, static_cast<int>(tState));
}

void GameController::OnQuit() {
    platform::Log::Line("here");
    // A 0 left under this key would send the next launch straight into play through GameLoadLevel;
    // 1 makes it open on the menu.
    GetEngine().GetSettings().SetInt(CoreKeys::MENU, 1);
}

void GameController::Fields(platform::FieldList<GameController>& f) {
    // The settings key is itself a data field, so a scene that gives another name keeps its
    // tutorial state apart.
    f.Add("hasTutorialShown", &GameController::hasTutorialShown);
    f.Message("DoPlay", &GameController::DoPlay);
    f.Message("DoGameOver", &GameController::DoGameOver);
    f.Message("DoReplay", &GameController::DoReplay);
    f.Message("DoRevive", &GameController::DoRevive);
    f.Message("DoPause", &GameController::DoPause);
    f.Message("DoReset", &GameController::DoReset);
    f.Message("SetLastAdvShowTime", &GameController::SetLastAdvShowTime);
    f.Message<platform::Ref<platform::GameObject>>("DestroyGO", &GameController::DestroyGO)
        .Needing("an object; nothing is removed");
}

}  // namespace game
