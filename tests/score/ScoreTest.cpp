/*
 * Checks how the score grows, when a new best is stored, reported and celebrated, and how both
 * score displays write it. ScoreManager and the displays are driven mostly through static calls,
 * which find their target through a static Instance or the engine's settings. State therefore
 * lives outside the objects a test creates, and the fixture gives each test its own engine and a
 * CleanStatics guard. The scene route is covered too, by sending messages by name and by looking
 * up registered fields.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CONSTANT.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "score/ScoreComponents.h"
#include "score/ScoreManager.h"
#include "score/UIGameOverScore.h"
#include "score/UIGamePlayScore.h"
#include "ui/UIGamePlay.h"

namespace {

using game::ScoreManager;
using game::UIGameOverScore;
using game::UIGamePlayScore;

// Member order carries meaning: statics is built first and destroyed last, so it surrounds the
// engine's whole life, and settings refers into engine and so must follow it.
class ScoreTest : public ::testing::Test {
protected:
    ScoreTest() { game::RegisterAllComponents(engine.Registry()); }

    platform::Text& MakeText(const std::string& name) {
        platform::GameObject& object = engine.GetScene().CreateObject(name);
        object.AddComponent<platform::RectTransform>();
        platform::Text& text = object.AddComponent<platform::Text>();
        // A mark that no score display writes, so a text left alone can be told from one that was
        // set to 0.
        text.text = "?";
        return text;
    }

    // Adding the component is enough to fill UIGamePlay::Instance; no frame has to run first.
    platform::GameObject& MakeGameplayPage() {
        platform::GameObject& page = engine.GetScene().CreateObject("GamePlay");
        page.AddComponent<game::UIGamePlay>();
        return page;
    }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::Settings& settings = engine.GetSettings();
};

// An absent key reads as 0, which is why a first score has to beat 0 to become the best.
TEST_F(ScoreTest, FreshInstallHasABestScoreOfZeroAndTheStoredIntIsTheBest) {
    EXPECT_EQ(ScoreManager::GetBestScore(), 0);
    settings.SetInt(game::CONSTANT::BEST_SCORE_KEY, 70);
    EXPECT_EQ(ScoreManager::GetBestScore(), 70);
}

// The argument of IncreaseScore does not affect the step: each call adds 10 while a gameplay page
// exists and does nothing without one. The score goes 10, 20, 30, 40 in the loop, then 50 through
// the scene message.
TEST_F(ScoreTest, IncreaseAddsTenOnlyWhileAGameplayPageIsRegistered) {
    platform::Text& current = MakeText("Current");
    platform::GameObject& holder = engine.GetScene().CreateObject("ScoreDisplay");
    holder.AddComponent<UIGamePlayScore>().currentScoreText = current.Self<platform::Text>();

    // With no page yet, neither the score nor the display may change, though the display itself is
    // ready.
    ScoreManager::IncreaseScore(1);
    EXPECT_EQ(ScoreManager::score, 0.0);
    EXPECT_EQ(current.text, "?");

    platform::GameObject& page = MakeGameplayPage();
    ASSERT_TRUE(game::UIGamePlay::Instance);
    double expected = 0.0;
    // Large, zero and negative arguments are included to show that the value is ignored.
    for (int s : {1, 100, 0, -7}) {
        ScoreManager::IncreaseScore(s);
        expected += 10.0;
        EXPECT_EQ(ScoreManager::score, expected) << s;
        EXPECT_EQ(current.text, std::to_string(static_cast<int>(expected))) << s;
    }

    // Scene bindings reach the same operations.
    platform::GameObject& managerObject = engine.GetScene().CreateObject("ScoreManager");
    managerObject.AddComponent<ScoreManager>();
    managerObject.SendMessage("IncreaseScore", 3);
    EXPECT_EQ(ScoreManager::score, 50.0);
    {
        platform::LogCapture log;
        // A string where the binding takes a number is refused: the score stays at 50 and one line
        // is logged.
        managerObject.SendMessage("IncreaseScore", std::string("3"));
        EXPECT_EQ(ScoreManager::score, 50.0);
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    // Back to 0 before the page goes, so any points added after its removal would show in the last
    // check.
    managerObject.SendMessage("ResetScore");
    EXPECT_EQ(ScoreManager::score, 0.0);

    engine.GetScene().DestroyImmediate(page);
    ScoreManager::IncreaseScore(1);
    EXPECT_EQ(ScoreManager::score, 0.0);
}

// A score becomes the best only if it is above the stored one. It is then stored and reported as
// an int, and the callback runs with true if the best is above 5. For 25.9 against a stored 20,
// the key becomes 25, the leaderboard hears 25 and the callback runs once.
TEST_F(ScoreTest, NewBestIsStoredReportedAndCelebratedAboveFive) {
    struct Case {
        double score;
        // Empty means the key is absent before the call, as on a fresh install.
        std::optional<int> stored;
        std::optional<int> expectStored;  // nullopt: the key stays absent
        std::optional<int> expectReport;  // nullopt: nothing reported
        bool expectCelebrate;
    };
    const Case cases[] = {
        {10.0, 10, 10, std::nullopt, false},    // equal to the best: nothing happens
        {5.0, std::nullopt, 5, 5, false},       // a new best of 5 is not celebrated
        {10.0, std::nullopt, 10, 10, true},
        {25.9, 20, 25, 25, true},               // truncated towards zero
        {0.0, std::nullopt, std::nullopt, std::nullopt, false},
        {30.0, 40, 40, std::nullopt, false},    // below the best
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + (c.stored ? " stored " + std::to_string(*c.stored) : ""));
        // The fixture's engine is still alive here, yet the checks read the settings of this newer
        // one, so the static calls must work on the engine built last. A new engine per case also
        // keeps one row's best from reaching the next.
        platform::Engine fresh{testsupport::HeadlessOptions()};
        if (c.stored) fresh.GetSettings().SetInt(game::CONSTANT::BEST_SCORE_KEY, *c.stored);
        std::vector<int> reported;
        // The static hook holds a reference to this pass's vector, so it must be set again in each
        // pass before SetBestScore runs.
        ScoreManager::reportToLeaderboard = [&](int best) { reported.push_back(best); };
        std::vector<bool> celebrated;
        ScoreManager::score = c.score;
        ScoreManager::SetBestScore([&](bool value) { celebrated.push_back(value); });

        if (c.expectStored)
            EXPECT_EQ(fresh.GetSettings().GetInt(game::CONSTANT::BEST_SCORE_KEY), *c.expectStored);
        else
            EXPECT_FALSE(fresh.GetSettings().HasKey(game::CONSTANT::BEST_SCORE_KEY));
        EXPECT_EQ(reported, c.expectReport ? std::vector<int>{*c.expectReport} : std::vector<int>{});
        // When there is nothing to celebrate the callback is not called at all, rather than called
        // with false, so the expected list is empty.
        EXPECT_EQ(celebrated, c.expectCelebrate ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

// Both the report hook and the callback are optional; storing the best must not depend on either.
TEST_F(ScoreTest, NewBestIsStoredWithNoLeaderboardAndNoCallback) {
    ScoreManager::score = 30.0;
    ScoreManager::SetBestScore(nullptr);
    EXPECT_EQ(ScoreManager::GetBestScore(), 30);
}

// Each static update finds its display, writes the texts and returns the first one. The game over
// page has two texts for each value and puts BEST before the best score, while the gameplay page
// shows the bare number.
TEST_F(ScoreTest, DisplaysWriteTheirTexts) {
    platform::Text& playCurrent = MakeText("PlayCurrent");
    platform::Text& playBest = MakeText("PlayBest");
    UIGamePlayScore& play = engine.GetScene().CreateObject("PlayScore").AddComponent<UIGamePlayScore>();
    play.currentScoreText = playCurrent.Self<platform::Text>();
    play.bestScoreText = playBest.Self<platform::Text>();

    platform::Text& overCurrent = MakeText("OverCurrent");
    platform::Text& overCurrent2 = MakeText("OverCurrent2");
    platform::Text& overBest = MakeText("OverBest");
    platform::Text& overBest2 = MakeText("OverBest2");
    UIGameOverScore& over = engine.GetScene().CreateObject("OverScore").AddComponent<UIGameOverScore>();
    over.currentScoreText = overCurrent.Self<platform::Text>();
    over.currentScoreText2 = overCurrent2.Self<platform::Text>();
    over.bestScoreText = overBest.Self<platform::Text>();
    over.bestScoreText2 = overBest2.Self<platform::Text>();

    // Both best texts are written, but the returned pointer is the first.
    EXPECT_EQ(UIGameOverScore::UpdateBestScore(42), &overBest);
    EXPECT_EQ(overBest.text, "BEST 42");
    EXPECT_EQ(overBest2.text, "BEST 42");
    EXPECT_EQ(UIGamePlayScore::UpdateBestScore(42), &playBest);
    EXPECT_EQ(playBest.text, "42");

    struct Case {
        double score;
        const char* text;
    };
    // Whole values are written without a decimal part and fractions are kept, so 20.0 gives 20 and
    // 20.5 gives 20.5. The current score is not truncated the way the stored best is.
    for (const Case c : {Case{20.0, "20"}, Case{0.0, "0"}, Case{20.5, "20.5"}, Case{-10.0, "-10"}}) {
        EXPECT_EQ(UIGamePlayScore::UpdateCurrentScore(c.score), &playCurrent);
        EXPECT_EQ(UIGameOverScore::UpdateCurrentScore(c.score), &overCurrent);
        EXPECT_EQ(playCurrent.text, c.text);
        EXPECT_EQ(overCurrent.text, c.text);
        EXPECT_EQ(overCurrent2.text, c.text);
    }
}

// A missing display or text is an ordinary case: updates return null and log nothing. The capture
// spans the whole test, so the final check covers each of the calls.
TEST_F(ScoreTest, DisplaysAreSafeWithNoPageOrMissingTexts) {
    platform::LogCapture log;
    EXPECT_EQ(UIGamePlayScore::UpdateCurrentScore(10), nullptr);
    EXPECT_EQ(UIGamePlayScore::UpdateBestScore(10), nullptr);
    EXPECT_EQ(UIGameOverScore::UpdateCurrentScore(10), nullptr);
    EXPECT_EQ(UIGameOverScore::UpdateBestScore(10), nullptr);

    // Only the second best text is set: it is written, and the unset first one comes back empty.
    platform::Text& best2 = MakeText("Best2");
    UIGameOverScore& over = engine.GetScene().CreateObject("OverScore").AddComponent<UIGameOverScore>();
    over.bestScoreText2 = best2.Self<platform::Text>();
    EXPECT_EQ(UIGameOverScore::UpdateBestScore(7), nullptr);
    EXPECT_EQ(best2.text, "BEST 7");
    engine.GetScene().CreateObject("PlayScore").AddComponent<UIGamePlayScore>();
    EXPECT_EQ(UIGamePlayScore::UpdateBestScore(7), nullptr);

    // A removed page counts as none.
    engine.GetScene().DestroyImmediate(over.Object());
    EXPECT_EQ(UIGameOverScore::UpdateBestScore(8), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// A second component of the same type must not take over Instance, or static calls would move to
// another object when a scene holds two.
TEST_F(ScoreTest, FirstInstanceRegistersAndScenesFindEveryComponent) {
    ScoreManager& first = engine.GetScene().CreateObject("First").AddComponent<ScoreManager>();
    engine.GetScene().CreateObject("Second").AddComponent<ScoreManager>();
    EXPECT_EQ(ScoreManager::Instance.Get(), &first);
    UIGameOverScore& firstOver = engine.GetScene().CreateObject("Over1").AddComponent<UIGameOverScore>();
    engine.GetScene().CreateObject("Over2").AddComponent<UIGameOverScore>();
    EXPECT_EQ(UIGameOverScore::Instance.Get(), &firstOver);

    // A registry of its own, filled from nothing, shows that RegisterAllComponents alone makes
    // these types and fields available by name.
    platform::ComponentRegistry registry;
    game::RegisterAllComponents(registry);
    struct Case {
        const char* type;
        const char* field;
    } cases[] = {{"ScoreManager", "rubyParent"},          {"UIGamePlayScore", "currentScoreText"},
                 {"UIGamePlayScore", "bestScoreText"},    {"UIGameOverScore", "currentScoreText2"},
                 {"UIGameOverScore", "bestScoreText2"}};
    for (const Case& c : cases) {
        const platform::ComponentType* type = registry.Find(c.type);
        // ASSERT, because the next line goes through the pointer.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_NE(type->FindField(c.field), nullptr) << c.type << "." << c.field;
    }
}

}  // namespace
