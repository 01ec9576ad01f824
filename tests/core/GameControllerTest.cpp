/*
 * Runs a whole game scene frame by frame and checks what GameController stores, shows and plays in
 * it. Cases put values into the stored settings, call StartScene, run a counted number of frames,
 * then read back the settings, the current page, the spawned level, the music or the log. Settings
 * that steer start-up go in before the scene starts, because start-up acts on them. Frame counts
 * stand for time at 60 frames a second, so 120 frames are 2 s and 12 frames are 0.2 s. The last
 * case leaves StartScene out and runs a controller without its managers.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "ui/GameSceneFixture.h"

namespace {

using game::GameController;
using game::GlobalData;
using TutorialState = game::GameController::TutorialState;

// Adds nothing to the shared fixture; the subclass gives these cases a suite name of their own.
class GameControllerTest : public gamescene::GameSceneTest {};

TEST_F(GameControllerTest, FirstLaunchStaysOnTheMenuAndWritesTheTutorialAndLevelKeys) {
    // Stored before the start so that the first frame has an amount to show: 75 must reach both
    // the shop text and the menu page.
    Settings().SetInt("VIRTUAL_CURRENCY", 75);
    GlobalData::isInGamePlay = true;  // left over from a previous scene
    // Only the reset writes the shop's counter; the menu page refreshes its own.
    platform::GameObject& shopCoins = engine->GetScene().CreateObject("ShopCoins");
    shopCoins.AddComponent<platform::RectTransform>();
    platform::Text& shopText = shopCoins.AddComponent<platform::Text>();
    shopCoins.AddComponent<game::UIPurchasePageCurrency>().currencyText = shopText.Self<platform::Text>();
    StartScene();
    engine->RunFrame();
    EXPECT_EQ(shopText.text, "75");
    // The fallback 99 tells a missing key from a stored -1, so this shows that the start really
    // wrote the value.
    EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN", 99), -1);
    EXPECT_EQ(Settings().GetInt("LEVELS_KEY"), 1);
    EXPECT_FALSE(Settings().HasKey("menu"));
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_EQ(PageText("Coins").text, "75");

    // With no "menu" key stored the scene must stay where it is. A further second of frames shows
    // that play does not begin late either.
    engine->RunFrames(60);
    EXPECT_EQ(CurrentPage(), "Menu");
    EXPECT_EQ(SpawnedLevel(), "");
    EXPECT_EQ(gameController->GetTutorialState(), TutorialState::initial);
}

TEST_F(GameControllerTest, StoredMenuValueDecidesWhetherPlayBeginsOneFrameAfterStart) {
    struct Case {
        const char* name;
        bool stored;
        int value;
        bool plays;
    };
    // Of these rows only a stored 0 starts play. The missing row matters because a read that fell
    // back to 0 would skip the menu on a first launch.
    for (const Case& c : {Case{"after replay", true, 0, true}, Case{"after home", true, 1, false},
                          Case{"missing", false, 0, false}, Case{"other", true, 2, false}}) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, as the row without a key must not see the value the row
        // before it stored.
        NewEngine();
        if (c.stored)
            Settings().SetInt("menu", c.value);
        Settings().SetInt("HAS_TUTORIAL_SHOWN", 3);
        StartScene();

        engine->RunFrame();  // the scene's first frame: start-up
        // Start-up and play are split over two frames: even with a stored 0, nothing is spawned on
        // the first.
        EXPECT_EQ(SpawnedLevel(), "");
        EXPECT_EQ(CurrentPage(), "Menu");
        EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN"), 3);  // an existing state is kept

        engine->RunFrame();  // one frame later
        EXPECT_EQ(SpawnedLevel(), c.plays ? "Level1(Clone)" : "");
        EXPECT_EQ(CurrentPage(), c.plays ? "GamePlay" : "Menu");
        EXPECT_EQ(Playing(sounds->gameplayBgSoung), c.plays);
        engine->RunFrames(30);
        EXPECT_EQ(CurrentPage(), c.plays ? "GamePlay" : "Menu");
    }
}

TEST_F(GameControllerTest, DoPlaySpawnsTheLevelShowsGameplayAndSwapsTheMusic) {
    StartScene();
    engine->RunFrames(2);
    ASSERT_TRUE(Playing(sounds->gameStartMusic));
    // Read before DoPlay, because the fade lowers this same volume field.
    const float menuVolume = sounds->gameStartMusic->volume;

    gameController->DoPlay();
    EXPECT_EQ(SpawnedLevel(), "Level1(Clone)");
    EXPECT_EQ(level->gameTitletxt, "First meet");
    EXPECT_EQ(CurrentPage(), "GamePlay");  // no overlay: the page is there at once
    EXPECT_TRUE(Playing(sounds->gameplayBgSoung));
    // The menu music fades over 1 s rather than stopping.
    EXPECT_TRUE(Playing(sounds->gameStartMusic));
    // 30 frames are 0.5 s, half of the fade, so the volume must already be below the value read
    // earlier. The further second runs past the end of the fade, where the source has stopped.
    engine->RunFrames(30);
    EXPECT_LT(sounds->gameStartMusic->volume, menuVolume);
    engine->RunFor(1.0);
    EXPECT_FALSE(Playing(sounds->gameStartMusic));
}

TEST_F(GameControllerTest, WonLevelStoresTheNextLevelAtOnceAndShowsGameOverTwoSecondsLater) {
    // A stored 0 makes play begin on the second frame, so this test needs no DoPlay call.
    Settings().SetInt("menu", 0);
    StartScene();
    engine->RunFrames(2);
    ASSERT_EQ(CurrentPage(), "GamePlay");
    ASSERT_EQ(Settings().GetInt("LEVELS_KEY"), 1);

    gameController->DoGameOver();
    // The next number is stored inside the DoGameOver call, ahead of the 2 s wait, so leaving
    // during the wait costs no progress.
    EXPECT_EQ(Settings().GetInt("LEVELS_KEY"), 2);
    EXPECT_TRUE(level->IsLevelSuccess());

    // 119 frames stop one short of the 2 s wait. From the call to the game-over page it takes 120
    // + 12 + 1 = 133 frames: the wait, the overlay's fade-in and the frame that swaps the page.
    engine->RunFrames(119);
    EXPECT_FALSE(Ui().isLoading);
    EXPECT_EQ(CurrentPage(), "GamePlay");
    engine->RunFrame();  // 2 s: the change starts behind the overlay
    EXPECT_TRUE(Ui().isLoading);
    EXPECT_EQ(CurrentPage(), "GamePlay");
    // The page manager's 0.2 s overlay fade-in comes first; the swap follows the frame after.
    engine->RunFrames(12);
    EXPECT_EQ(CurrentPage(), "GamePlay");
    engine->RunFrame();
    EXPECT_EQ(CurrentPage(), "GameOver");
    EXPECT_EQ(Settings().GetInt("LEVELS_KEY"), 2);  // stored once only
}

TEST_F(GameControllerTest, QuittingDuringTheWaitKeepsProgressAndStoresMenu) {
    platform::LogCapture log;
    Settings().SetInt("menu", 0);
    StartScene();
    engine->RunFrames(2);
    gameController->DoGameOver();
    // Half a second into the 2 s wait, so the page change is still pending when the engine quits.
    engine->RunFrames(30);
    engine->Quit();
    EXPECT_EQ(Settings().GetInt("LEVELS_KEY"), 2);
    // The scene started with 0 here. Quitting replaces it with 1, the value that keeps the next
    // start on the menu.
    EXPECT_EQ(Settings().GetInt("menu"), 1);
    EXPECT_THAT(log.Texts(), ::testing::Contains("here"));
}

TEST_F(GameControllerTest, TutorialStateReadsAndWritesTheStoredValue) {
    StartScene();
    engine->RunFrame();
    struct Read {
        int stored;
        TutorialState state;
    };
    // -1 and 1 to 4 each have their own state. 0 and 7 lie outside that set and read as allDone,
    // so an unknown number counts as a finished tutorial.
    for (const Read& r : {Read{-1, TutorialState::initial}, Read{1, TutorialState::waxRoller},
                          Read{2, TutorialState::waxPull}, Read{3, TutorialState::shave},
                          Read{4, TutorialState::allDone}, Read{0, TutorialState::allDone},
                          Read{7, TutorialState::allDone}}) {
        Settings().SetInt("HAS_TUTORIAL_SHOWN", r.stored);
        EXPECT_EQ(gameController->GetTutorialState(), r.state) << r.stored;
    }
    for (TutorialState s : {TutorialState::waxRoller, TutorialState::waxPull, TutorialState::shave,
                            TutorialState::allDone}) {
        gameController->SetTutorialState(s);
        EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN"), static_cast<int>(s));
    }
    // The loop above ended with allDone, so the store holds 4, and it must still hold 4 after this
    // call.
    gameController->SetTutorialState(TutorialState::initial);  // stores nothing
    EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN"), 4);
}

// Older installs wrote -1 on their first start and never changed it; a stored level past the
// first means the player has dropped pieces, so the first-run hand is retired at start.
TEST_F(GameControllerTest, StartRetiresTheFirstRunStateOfAFolderPlayedPastLevelOne) {
    struct Case {
        const char* name;
        std::optional<int> state;
        std::optional<int> level;
        int after;
    };
    // An empty optional leaves its key unwritten. A missing state or -1 becomes 4 when the stored
    // level is above 1, while a state such as 3 stays even at level 6.
    for (const Case& c : {Case{"first start", std::nullopt, std::nullopt, -1},
                          Case{"first start of a folder at level 5", std::nullopt, 5, 4},
                          Case{"still on level 1", -1, 1, -1}, Case{"an older install at level 2", -1, 2, 4},
                          Case{"another state is kept", 3, 6, 3}}) {
        SCOPED_TRACE(c.name);
        NewEngine();
        if (c.state) Settings().SetInt("HAS_TUTORIAL_SHOWN", *c.state);
        if (c.level) Settings().SetInt("LEVELS_KEY", *c.level);
        StartScene();
        engine->RunFrame();
        EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN", 99), c.after);
    }
}

TEST_F(GameControllerTest, DestroyGOLogsTheObjectAndRemovesItAfterADelay) {
    platform::LogCapture log;
    StartScene();
    engine->RunFrame();
    platform::GameObject& doomed = engine->GetScene().CreateObject("Doomed");
    // Reads false once the object is gone, so it can still be tested after the removal, when the
    // plain reference above would dangle.
    const platform::Ref<platform::GameObject> ref = doomed.Self();
    engine->GetScene().Find("Controllers")->SendMessage("DestroyGO", std::any(ref));
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("Doomed"));
    // 11 frames are about 0.183 s, just short of the 0.2 s delay; the 12th frame reaches it.
    engine->RunFrames(11);
    EXPECT_TRUE(ref);
    engine->RunFrame();  // 0.2 s
    EXPECT_FALSE(ref);

    gameController->DestroyGO({});  // an empty reference removes nothing and says so
    // The count includes the "Doomed" line from above, so the empty reference adds exactly one.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(GameControllerTest, ReplayReloadsThroughTheNavigationFadeOnce) {
    StartScene();
    engine->RunFrame();
    game::Navigation& navigation = *game::Navigation::Instance.Get();
    gameController->DoReplay();
    EXPECT_TRUE(navigation.isLoading);
    EXPECT_TRUE(navigation.canvas->Object().ActiveSelf());
    gameController->DoReplay();  // a second press during the fade is dropped
    platform::LogCapture log;  // no scene is in the build list: the load request shows as a line
    // 40 frames, about 0.67 s, outlast the fade. The load is requested at its end, so Times(1)
    // shows that the second press did not queue another load.
    engine->RunFrames(40);
    EXPECT_EQ(navigation.panel->color.a, 1.0f);
    EXPECT_THAT(log.Texts(), ::testing::Contains("Scene index 0 is not in the build list").Times(1));
}

TEST_F(GameControllerTest, SetLastAdvShowTimeStoresTheLocalTimeText) {
    StartScene();
    // Noon of 23 December 2026, UTC: the same day in every zone.
    engine->GetApplication().SetClock([] { return std::time_t{1798027200}; });
    gameController->SetLastAdvShowTime();
    const std::string stored = Settings().GetString("lastAdvShowTime");
    EXPECT_THAT(stored, ::testing::HasSubstr("Dec 23"));
    EXPECT_THAT(stored, ::testing::HasSubstr("2026"));
    gameController->DoRevive();
    EXPECT_EQ(engine->GetTime().TimeScale(), 1.0f);
}

TEST_F(GameControllerTest, ControllerFindsTheGameControllerFromSceneData) {
    ASSERT_TRUE(engine->Assets().AddTemplate(nlohmann::json::parse(R"({"name": "Core", "components": [
        {"type": "Controller", "gameController": ""}, {"type": "GameController"}]})"), "Core.json"));
    platform::GameObject* core = engine->GetScene().Instantiate(Templ("Core"));
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(game::Controller::self);
    EXPECT_EQ(game::Controller::self->gameController.Get(), core->GetComponent<GameController>());
    // The template sets no field on GameController, so this key name is the component's own
    // default.
    EXPECT_EQ(core->GetComponent<GameController>()->hasTutorialShown, "HAS_TUTORIAL_SHOWN");
}

// A scene missing every other manager: each step that cannot happen says so, and nothing breaks.
TEST_F(GameControllerTest, MissingManagersAreSkippedWithALine) {
    platform::LogCapture log;
    GameController& lone = engine->GetScene().CreateObject("Lone").AddComponent<GameController>();
    // Covers start-up and the frame on which play could begin. With no "menu" key neither logs a
    // line, so the expected list opens with those of DoPlay.
    engine->RunFrames(2);
    lone.DoPlay();
    lone.DoGameOver();
    // Lets the wait of DoGameOver run out before DoReplay. The missing level controller is
    // reported within the call and the missing page manager after the wait, and ElementsAre checks
    // that exact order.
    engine->RunFor(2.0);
    lone.DoReplay();
    EXPECT_THAT(log.Texts(),
                ::testing::ElementsAre("GameController: no level controller is registered; no level is spawned",
                                       "GameController: no page manager is registered; the gameplay page is not shown",
                                       "GameController: no sound manager is registered; the music does not change",
                                       "GameController: no level controller is registered; the next level is not stored",
                                       "GameController: no page manager is registered; the game-over page is not shown",
                                       "GameController: no navigation is registered; the game scene is not reloaded"));
    EXPECT_EQ(Settings().GetInt("HAS_TUTORIAL_SHOWN"), -1);
}

}  // namespace
