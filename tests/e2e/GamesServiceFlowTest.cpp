/*
 * Plays scripted runs of the real program and checks sign-in to the games service and its two
 * views. Each test seeds a data folder with settings, plays a script there, then compares the
 * state dumps in order. The first also reads the profile and settings left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

nlohmann::json Profile(const std::filesystem::path& data) {
    std::ifstream in(data / "games_service.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the caller's
    // is_object() check catches.
    return nlohmann::json::parse(in, nullptr, false);
}

// Five dumps: at the start, leaderboard open, after Escape, achievements open, after Close.
const char* kViews =
    "wait 1\ndump\nclick Settings\nwait 0.5\nclick Leaderboard\nwait 0.5\ndump\nkey Escape\nframes 2\ndump\n"
    "click Achievements\nwait 0.5\ndump\nclick Close\nframes 2\ndump\n";

TEST(GamesServiceFlowTest, TheProgramSignsInWithTheLocalProfileAndOpensAndClosesBothViews) {
    const auto data = DataWith("sf_games_views", R"({"best_score_key": 120})");
    const RunResult run = PlayScript(data, kViews);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = Dumps(run.output);
    // Stops here on a wrong count, since the loop indexes views by dump number.
    ASSERT_EQ(dumps.size(), 5u);
    const std::vector<std::string> views = {"none", "leaderboard", "none", "achievements", "none"};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dumps[i]["gamesService"]["signedIn"], true);
        EXPECT_EQ(dumps[i]["gamesService"]["view"], views[i]);
    }
    const nlohmann::json profile = Profile(data);
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["signedIn"], true);
    // The stored best score of 120 must arrive as the board's first entry.
    EXPECT_EQ(profile["leaderboards"]["CgkIkestrovaSF0001"][0]["score"], 120);
    EXPECT_EQ(StoredSettings(data)["CS_IS_LOGGED_IN"], 0);
    std::filesystem::remove_all(data);
}

TEST(GamesServiceFlowTest, AfterADeclineTheStartDoesNotSignInButTheLeaderboardButtonDoes) {
    // Despite its name, 1 here means declined: the first dump shows signedIn false.
    const auto data = DataWith("sf_games_declined", R"({"CS_IS_LOGGED_IN": 1})");
    const RunResult run = PlayScript(data, "wait 1\ndump\nclick Settings\nwait 0.5\nclick Leaderboard\nwait 0.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["gamesService"]["signedIn"], false);
    EXPECT_EQ(dumps[0]["gamesService"]["declined"], true);
    EXPECT_EQ(dumps[1]["gamesService"]["signedIn"], true);
    EXPECT_EQ(dumps[1]["gamesService"]["declined"], false);
    EXPECT_EQ(dumps[1]["gamesService"]["view"], "leaderboard");
    std::filesystem::remove_all(data);
}

}  // namespace
