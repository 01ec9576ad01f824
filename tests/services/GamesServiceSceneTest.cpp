/*
 * Drives the whole game scene through its buttons to see how the games service, the settings
 * panel, the score and badge views and the network pop-up act together. Start builds the engine
 * around the service a test hands in and must come before the other helpers, which all work on
 * that engine. Tests then press buttons by scene path and read back texts, active flags and the
 * view showing. They keep their own pointer to the service, so what is on screen can be compared
 * with what the service holds or was asked.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CONSTANT.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ScoreManager.h"
#include "services/DesktopGamesService.h"
#include "services/GamesServiceView.h"
#include "services/ScriptedGamesService.h"
#include "services/SocialService.h"
#include "ui/Navigation.h"
#include "ui/PopUp.h"

namespace {

using game::GamesServiceView;
using View = GamesServiceView::View;

// Both prefixes end in a slash, so a child's path is appended directly.
constexpr const char* kPanel = "UI/Canvas/Menu/SettingsPanel/Box/";
constexpr const char* kViews = "GamesServices/GamesCanvas/";

// The game scene on a headless engine with the games service the test gives. With
// SF_SCREENSHOT_DIR set, a test also writes what it shows there, for the docs.
class GamesServiceSceneTest : public ::testing::Test {
protected:
    // The ASSERT macros return from the function they stand in, which is why this is a void method
    // and not a constructor.
    void Start(std::shared_ptr<platform::GamesService> games, int bestScore = 0) {
        platform::Engine::Options options;
        options.assetsDir = SF_ASSETS_DIR;
        options.frameStep = 1.0 / 60.0;
        options.outside.games = std::move(games);
        engine = std::make_unique<platform::Engine>(options);
        // Component types are registered before templates and the scene load, since scene data
        // names them by type.
        game::RegisterAllComponents(engine->Registry());
        ASSERT_TRUE(game::CONSTANT::LoadBuildSettings(std::filesystem::path(SF_ASSETS_DIR) / game::CONSTANT::BUILD_SETTINGS_FILE));
        // Stored before the scene loads, so the components find it when they start. This is how a
        // best score of 120 reaches the leaderboard without a game being played.
        engine->GetSettings().SetInt(game::CONSTANT::BEST_SCORE_KEY, bestScore);
        ASSERT_TRUE(engine->Assets().LoadTemplates());
        ASSERT_TRUE(engine->LoadSceneNow("game"));
        // At 1/60 s a frame this is one second of game time, in which the sign-in at start and the
        // score report take place.
        engine->RunFrames(60);
    }
    platform::GameObject& Find(const std::string& path) {
        platform::GameObject* found = engine->GetScene().Find(path);
        if (found == nullptr) ADD_FAILURE() << "no " << path;
        return *found;
    }
    // Calls the button's click directly, without a pointer, so it does not tell whether something
    // covers the button. The 30 frames after it give half a second for the effects to show.
    void Press(const std::string& path) {
        platform::Button* button = Find(path).GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
        engine->RunFrames(30);
    }
    void OpenSettings() { Press("UI/Canvas/Menu/Settings"); }
    std::string Text(const std::string& path) { return Find(path).GetComponent<platform::Text>()->text; }
    // None also stands for a scene without any view instance, so a test that expects None cannot
    // tell a closed view from an absent one.
    View Showing() const { return GamesServiceView::Instance ? GamesServiceView::Instance->Showing() : View::None; }
    // Looks at the parents too: a panel whose own flag is on still counts as off while the canvas
    // above it is off.
    bool ViewOn(const std::string& panel) { return Find(std::string(kViews) + panel).ActiveInHierarchy(); }
    void Shot(const char* name) {
        const char* dir = std::getenv("SF_SCREENSHOT_DIR");
        if (dir == nullptr || *dir == '\0') return;
        platform::Renderer& renderer = engine->GetRenderer();
        EXPECT_TRUE(renderer.SavePng(renderer.BuildFrame(), {540, 960}, (std::filesystem::path(dir) / name).string()));
    }

    // Members are destroyed in reverse order, so the engine goes first, while the temporary folder
    // and the statics guard are still there.
    testsupport::CleanStatics statics;
    testsupport::TempDir data{"games_scene"};
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(GamesServiceSceneTest, TheDesktopServiceSignsInAtStartAndShowsTheScoresSent) {
    // The service keeps its data in the test's temporary folder, so no scores from another run can
    // appear in the rows.
    auto games = std::make_shared<game::DesktopGamesService>(data.Str());
    Start(games, 120);
    EXPECT_TRUE(games->IsAuthenticated());
    EXPECT_TRUE(games->Profile().SignedIn());
    EXPECT_EQ(games->Profile().Best(game::CONSTANT::LEADERBOARD_ID), 120);
    // The stored flag runs against its name: 0 after a successful sign-in, 1 after a failed one.
    // The fallback of -1 makes a value that was never stored fail in both tests.
    EXPECT_EQ(engine->GetSettings().GetInt(game::SocialService::IS_LOGGED_IN, -1), 0);

    OpenSettings();
    Press(std::string(kPanel) + "LeaderboardGroup/Leaderboard");
    EXPECT_EQ(Showing(), View::Leaderboard);
    EXPECT_TRUE(ViewOn("Leaderboard"));
    EXPECT_FALSE(ViewOn("Achievements"));
    EXPECT_EQ(Text(std::string(kViews) + "Leaderboard/Player"), games->Profile().Player());
    const std::string first = Text(std::string(kViews) + "Leaderboard/Row1");
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(first.rfind("1.   120   ", 0), 0u) << first;
    // The time of the score changes with each run, so only its length is checked: 11 characters of
    // rank and score plus 16 of date and time make 27.
    EXPECT_EQ(first.size(), std::string("1.   120   YYYY-MM-DD HH:MM").size()) << first;
    EXPECT_EQ(Text(std::string(kViews) + "Leaderboard/Row2"), "");
    EXPECT_FALSE(Find(std::string(kViews) + "Leaderboard/Empty").ActiveSelf());
    Shot("leaderboard.png");

    // The back key closes it, as its X does.
    game::Navigation::Instance->Back();
    engine->RunFrame();
    EXPECT_EQ(Showing(), View::None);
    EXPECT_FALSE(Find("GamesServices/GamesCanvas").ActiveSelf());
    EXPECT_TRUE(Find("UI/Canvas/Menu/SettingsPanel").ActiveSelf());  // the panel below stays
}

TEST_F(GamesServiceSceneTest, TheAchievementsViewShowsTheSevenBadgesLockedOrUnlocked) {
    auto games = std::make_shared<game::DesktopGamesService>(data.Str());
    Start(games);
    // The score is set by hand in place of a played game. Only the milestone equal to it unlocks:
    // 75 opens the third badge, while 5 and 50 stay locked although they are lower.
    game::ScoreManager::score = 75.0;
    game::SocialService::Instance->UnlockAchievement();
    OpenSettings();
    Press(std::string(kPanel) + "AchievementsGroup/Achievements");
    ASSERT_EQ(Showing(), View::Achievements);
    const int milestones[] = {5, 50, 75, 100, 200, 500, 1000};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Badge names count from 1 and the array from 0, so i = 2 is Badge3 with the milestone 75.
        const std::string badge = std::string(kViews) + "Achievements/Badge" + std::to_string(i + 1) + "/";
        EXPECT_EQ(Text(badge + "Milestone"), "SCORE " + std::to_string(milestones[i]));
        const bool unlocked = milestones[i] == 75;
        EXPECT_EQ(Text(badge + "Date") == "LOCKED", !unlocked);
        // An unlocked icon is fully opaque; any lower alpha counts as locked.
        EXPECT_EQ(Find(badge + "Icon").GetComponent<platform::Image>()->GetColor().a == 1.0f, unlocked);
    }
    Shot("achievements.png");
    Press(std::string(kViews) + "Achievements/Close");
    EXPECT_EQ(Showing(), View::None);
}

TEST_F(GamesServiceSceneTest, AFailedSignInFromTheSettingsPanelShowsTheNetworkPopUp) {
    auto games = std::make_shared<testsupport::ScriptedGamesService>();
    // Set before Start, because the first sign-in already happens while the scene starts.
    games->signInAnswer = false;
    Start(games);
    EXPECT_EQ(engine->GetSettings().GetInt(game::SocialService::IS_LOGGED_IN, -1), 1);
    OpenSettings();
    for (const char* button : {"LeaderboardGroup/Leaderboard", "AchievementsGroup/Achievements"}) {
        SCOPED_TRACE(button);
        // Drops the sign-in made at start and the one from the previous button, so that exactly
        // one call must come from this press.
        games->calls.clear();
        Press(std::string(kPanel) + button);
        EXPECT_EQ(games->calls, std::vector<std::string>{"authenticate"});  // every press tries again
        EXPECT_EQ(Showing(), View::None);
        ASSERT_TRUE(game::PopUp::Instance->IsOpen());
        EXPECT_EQ(game::PopUp::Instance->details->text, "THERE WAS A PROBLEM CONNECTING TO NETWORK!");
        EXPECT_EQ(game::PopUp::Instance->cancelTextValue->text, "OK");
        EXPECT_FALSE(game::PopUp::Instance->submit->ActiveSelf());
        Shot("network-popup.png");
        // Closing it here matters for the next round, which could otherwise pass on a pop-up left
        // open by this one.
        Press("Popup/PopupCanvas/Box/PopupCancel");
        EXPECT_FALSE(game::PopUp::Instance->IsOpen());
    }
}

}  // namespace
