/*
 * Checks the desktop games service: reports are refused until sign-in, accepted ones land in a
 * profile kept in the data folder, and only full progress unlocks an achievement. Being signed in
 * for this run and the profile's record of a sign-in are separate states.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "services/DesktopGamesService.h"

namespace {

using game::DesktopGamesService;

TEST(DesktopGamesServiceTest, ReportsCountOnlyOnceSignedInAndProgressUnlocksOnlyAtAHundred) {
    testsupport::CleanStatics statics;
    testsupport::TempDir data{"desktop_games"};
    DesktopGamesService games(data.Str());
    std::vector<bool> answers;
    auto note = [&](bool ok) { answers.push_back(ok); };

    EXPECT_FALSE(games.IsAuthenticated());
    games.ReportScore(40, "board", note);
    games.ReportProgress("first", 100.0, note);
    // Both callbacks have already run when the calls return, and a refused report leaves nothing
    // in the profile.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(games.Profile().Best("board"), std::nullopt);
    EXPECT_EQ(games.Profile().UnlockedOn("first"), std::nullopt);

    answers.clear();
    games.Authenticate(note);  // at once, with no sheet
    EXPECT_TRUE(games.IsAuthenticated());
    games.ReportScore(40, "board", note);
    games.ReportProgress("half", 50.0, note);
    games.ReportProgress("first", 100.0, note);
    // One answer each for the sign-in, the score and the two progress reports. Progress of 50 is
    // accepted too, though it unlocks nothing.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(games.Profile().Best("board"), 40);
    EXPECT_EQ(games.Profile().UnlockedOn("half"), std::nullopt);
    EXPECT_NE(games.Profile().UnlockedOn("first"), std::nullopt);

    // A new run reads the profile back, but signs in again itself.
    DesktopGamesService next(data.Str());
    EXPECT_FALSE(next.IsAuthenticated());
    EXPECT_TRUE(next.Profile().SignedIn());
    EXPECT_EQ(next.Profile().Best("board"), 40);
}

TEST(DesktopGamesServiceTest, WithoutTheViewsInTheSceneShowingThemOnlyLogs) {
    testsupport::CleanStatics statics;
    DesktopGamesService games("");
    platform::LogCapture log;
    games.ShowLeaderboardView();
    games.ShowAchievementsView();
    EXPECT_TRUE(log.Contains("DesktopGamesService: the scene has no view to show the leaderboard"));
    EXPECT_TRUE(log.Contains("DesktopGamesService: the scene has no view to show the achievements"));
}

}  // namespace
