#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

// Every level won from a fresh start at its number, by its script (which also checks the level's
// log lines): both frames ticked in the won state, the next level stored, the game-over page last.
class LevelWinRunTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelWinRunTest, WinsFromAFreshStartAndStoresTheNextLevel) {
    const int level = GetParam();
    const auto data = FreshData("sf_level_win_" + std::to_string(level), level);
    const RunResult run = PlayGame(data, kScripts / ("level" + std::to_string(level) + "_win.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    const nlohmann::json& won = dumps[0];
    EXPECT_EQ(won["page"], "GamePlay");
    EXPECT_EQ(won["level"]["name"], "Level" + std::to_string(level));
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_EQ(won["level"]["frames"][frame]["indicator"], "tick");
        EXPECT_EQ(won["level"]["frames"][frame]["matched"], true);
    }
    EXPECT_EQ(dumps[1]["page"], "GameOver");
    EXPECT_EQ(dumps[1]["settings"]["LEVELS_KEY"], level + 1);
    EXPECT_EQ(StoredSettings(data).value("LEVELS_KEY", 0), level + 1);
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelWinRunTest, ::testing::Range(2, 14),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// A piece let go in the strip between the two frames (822..843 px on the reference screen), at its
// left end, middle and right end, is placed nowhere in any level, and the tests that follow find
// nothing to judge.
class LevelGapRunTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelGapRunTest, AReleaseBetweenTheFramesPlacesNothing) {
    const int level = GetParam();
    std::string script = "frames 3\n";
    for (const char* x : {"120", "540", "960"})
        script += std::string("press 150 1735\nframes 2\nmove 540 1200\nframes 2\nmove ") + x + " 832\nframes 3\nrelease " + x +
                  " 832\nwait 0.6\n";
    script += "wait 1\ndump\n";
    const auto data = FreshData("sf_level_gap_" + std::to_string(level), level);
    const RunResult run = PlayScript(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["name"], "Level" + std::to_string(level));
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_EQ(dumps[0]["level"]["frames"][frame], Frame("", "", "hidden"));
    }
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelGapRunTest, ::testing::Range(1, 14),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(LevelsTest, LevelTwoWithTheWifeAtTheTableEndsInCrossesOnly) {
    const auto data = FreshData("sf_level2_wife", 2);
    const RunResult run = PlayScript(data, "frames 3\ndrag Husband 1 1\ndrag Wife 1 2\nwait 1\n"
                                                      "expect-log with wife\ndump\n"
                                                      "drag Wife 2 1\nwait 1\ndump\ntap 2 1\nwait 1\n"
                                                      "drag Wife 2 1\nwait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["frames"][0], Frame("Husband", "Wife", "cross", true, Arrows(false, false), true));
    for (size_t i = 1; i < dumps.size(); ++i) {
        SCOPED_TRACE("dump " + std::to_string(i));
        EXPECT_EQ(dumps[i]["level"]["frames"][1]["indicator"], "cross");
        EXPECT_EQ(dumps[i]["level"]["frames"][1]["matched"], false);
        EXPECT_EQ(dumps[i]["page"], "GamePlay");
        EXPECT_EQ(dumps[i]["settings"]["LEVELS_KEY"], 2);
    }
    EXPECT_EQ(Count(run.output, "story matched"), 0u) << run.output;
    std::filesystem::remove_all(data);
}

TEST(LevelsTest, LevelTwoDeadEndSaysTryAgainAndPulsesReplayUntilTheReplay) {
    const auto data = FreshData("sf_level2_dead_end", 2);
    const RunResult run = PlayGame(data, kScripts / "level2_dead_end.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 4u) << run.output;
    const nlohmann::json quiet = {{"shown", false}, {"message", ""}, {"pulsing", false}};
    const nlohmann::json told = {{"shown", true}, {"message", "Try again from the start"}, {"pulsing", true}};
    EXPECT_EQ(dumps[0]["level"]["frames"][0]["indicator"], "cross");
    EXPECT_EQ(dumps[0]["deadEnd"], quiet);
    EXPECT_EQ(dumps[1]["deadEnd"], told);
    EXPECT_EQ(dumps[1]["level"]["frames"][0], Frame("Husband", "Wife", "cross", true, Arrows(false, false), true));
    // The tap on the hidden wife changed nothing.
    EXPECT_EQ(dumps[2]["level"]["frames"][0], dumps[1]["level"]["frames"][0]);
    EXPECT_EQ(dumps[2]["deadEnd"], told);
    // The replay starts the level again from an empty strip, with nothing to say.
    EXPECT_EQ(dumps[3]["sceneLoads"], dumps[2]["sceneLoads"].get<int>() + 1);
    EXPECT_EQ(dumps[3]["page"], "GamePlay");
    EXPECT_EQ(dumps[3]["level"]["name"], "Level2");
    EXPECT_EQ(dumps[3]["level"]["frames"][0], Frame("", "", "hidden"));
    EXPECT_EQ(dumps[3]["deadEnd"], quiet);
    std::filesystem::remove_all(data);
}

// Every way into the calm dinner is a dead end the shipped solutions know: the wife sitting down
// first or last, with frame 2 empty or not, and the word comes once the dinner is on the strip.
TEST(LevelsTest, EveryWayIntoTheDinnerWithTheWifeSaysTryAgainFromTheStart) {
    const nlohmann::json told = {{"shown", true}, {"message", "Try again from the start"}, {"pulsing", true}};
    for (const char* moves : {"drag Wife 1 1\ndrag Husband 1 2\n", "drag Waiter 2 1\ndrag Husband 1 2\nwait 1\ndrag Wife 1 1\n",
                              "drag Wife 2 1\ndrag Husband 1 1\nwait 1\ndrag Wife 1 2\n"}) {
        SCOPED_TRACE(moves);
        const auto data = FreshData("sf_level2_dead_ends", 2);
        const RunResult run = PlayScript(data, std::string("frames 3\n") + moves + "wait 0.55\ndump\nwait 0.6\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<nlohmann::json> dumps = Dumps(run.output);
        ASSERT_EQ(dumps.size(), 2u) << run.output;
        EXPECT_EQ(dumps[0]["deadEnd"]["shown"], false) << "before the dinner is on the strip";
        EXPECT_EQ(dumps[1]["deadEnd"], told);
        std::filesystem::remove_all(data);
    }
}

// The Hint button: besides the arrows, the next move of a shortest win from the board pulses for
// the hint's second, from the shipped solutions; a board they give no move from (a dead end)
// gets the arrows only.
TEST(LevelsTest, TheHintPulsesTheNextMoveOfAShortestWinForItsSecond) {
    struct Case {
        const char* what;
        int level;
        std::string before;  // the moves played before the hint
        std::string move;
        std::vector<std::string> pulsing;
    };
    const std::vector<Case> cases = {
        {"a fresh board: the kid to frame 1, its point's arrow", 6, "", "drag Kid 1 1", {"Kid", "Arrow1"}},
        {"a wrong piece in frame 1: it goes first", 6, "drag Mom 1 1\nwait 1\n", "tap 1 1", {"Mom"}},
        {"halfway: the spider to frame 2's point", 6, "drag Kid 1 1\nwait 1\n", "drag Spider 2 2", {"Spider", "Arrow2"}},
        {"level 2's calm dinner, a dead end", 2, "drag Husband 1 1\ndrag Wife 1 2\nwait 1.5\n", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = FreshData("sf_level_hint", c.level);
        const RunResult run = PlayScript(data, "frames 3\n" + c.before + "click Hint\nframes 20\ndump\nwait 1.1\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<nlohmann::json> dumps = Dumps(run.output);
        ASSERT_EQ(dumps.size(), 2u) << run.output;
        const nlohmann::json& hint = dumps[0]["level"]["hint"];
        EXPECT_EQ(hint["move"], c.move);
        std::vector<std::string> names;
        for (const nlohmann::json& object : hint["pulsing"]) {
            names.push_back(object["name"]);
            // A third of a second in: well into its swell.
            EXPECT_GT(object["swell"].get<double>(), 1.05) << object;
            EXPECT_LE(object["swell"].get<double>(), 1.15 + 1e-4) << object;
        }
        EXPECT_EQ(names, c.pulsing);
        // The arrows show either way: at least one empty point has one.
        const nlohmann::json& frames = dumps[0]["level"]["frames"];
        EXPECT_NE((frames[0]["arrows"].dump() + frames[1]["arrows"].dump()).find("true"), std::string::npos) << frames;
        // After the second, nothing pulses.
        EXPECT_EQ(dumps[1]["level"]["hint"], (nlohmann::json{{"move", ""}, {"pulsing", nlohmann::json::array()}}));
        std::filesystem::remove_all(data);
    }
}

// A piece the level refuses (level 4 keeps all but the banana peel off frame 2's point 2): the
// point is free at once, the piece shakes, then a puff and the poof sound.
TEST(LevelsTest, ARefusedPieceShakesThenGoesInAPuffWithItsSound) {
    const auto data = FreshData("sf_level4_poof", 4);
    const RunResult run = PlayScript(data, "frames 3\ndrag Thief 1 1\ndrag Police 1 2\nwait 1.2\n"
                                                      "drag Police 2 2\nframes 20\ndump\nframes 22\ndump\nwait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["poof"], (nlohmann::json{{"shaking", {"Police"}}, {"puffs", 0}}));
    EXPECT_EQ(dumps[0]["level"]["frames"][1]["points"]["2"], "");
    EXPECT_EQ(dumps[1]["level"]["poof"], (nlohmann::json{{"shaking", nlohmann::json::array()}, {"puffs", 1}}));
    EXPECT_EQ(Count(dumps[1]["sounds"].dump(), "\"poof\""), 1u) << dumps[1]["sounds"];
    EXPECT_EQ(dumps[2]["level"]["poof"], (nlohmann::json{{"shaking", nlohmann::json::array()}, {"puffs", 0}}));
    EXPECT_EQ(dumps[2]["level"]["frames"][1], Frame("", "", "hidden"));
    std::filesystem::remove_all(data);
}

TEST(LevelsTest, LevelTwoWithTheGirlfriendAtTheDoorIsNotTheStory) {
    const auto data = FreshData("sf_level2_girlfriend", 2);
    const RunResult run = PlayScript(data, "frames 3\ndrag Husband 1 1\ndrag Girlfriend 1 2\nwait 1\n"
                                                      "expect-log with gf\ndrag Girlfriend 2 1\nwait 1\n"
                                                      "expect-log story not matched\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["frames"][1]["indicator"], "cross");
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 2);
    std::filesystem::remove_all(data);
}

// A placed prop takes taps where it is drawn, above its drop point: `tap` presses it there.
TEST(LevelsTest, ATapOnAPropStandingAboveItsPointTakesItAway) {
    const auto data = FreshData("sf_level6_tap_teddy", 6);
    const auto dumps = PlayDumps(data, "frames 3\ndrag Teddy 1 1\nwait 1\ndump\ntap 1 1\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["level"]["frames"][0]["points"]["1"], "Teddy");
    EXPECT_EQ(dumps[1]["level"]["frames"][0]["points"]["1"], "");
    std::filesystem::remove_all(data);
}

TEST(LevelsTest, LevelThreePoliceWaitInTheDarkUntilTheLightGoesOn) {
    const auto data = FreshData("sf_level3_police_first", 3);
    const RunResult run = PlayScript(data, "frames 3\ndrag Thief 1 1\ndrag Police 2 2\nwait 1\ndump\n"
                                                      "drag LightSwitch 2 3\nwait 0.6\nexpect-log lightup the room\n"
                                                      "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["frames"][0]["indicator"], "tick");
    EXPECT_EQ(dumps[0]["level"]["frames"][1]["indicator"], "hidden");
    EXPECT_EQ(dumps[0]["level"]["frames"][1]["points"]["2"], "Police");
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 3);
    // The light, the arrest and the win in the same test.
    EXPECT_EQ(dumps[1]["level"]["frames"][1]["indicator"], "tick");
    EXPECT_EQ(dumps[1]["level"]["frames"][1]["matched"], true);
    EXPECT_EQ(dumps[1]["settings"]["LEVELS_KEY"], 4);
    std::filesystem::remove_all(data);
}

TEST(LevelsTest, LevelThreeWrongCharacterAtTheDoorLooksConfusedAndThePoliceLookAngry) {
    const auto data = FreshData("sf_level3_faces", 3);
    const RunResult run = PlayScript(data, "frames 3\ndrag Grandma 1 1\nwait 1.2\ndump\n"
                                                      "tap 1 1\nwait 1\ndrag Thief 1 1\nwait 1\n"
                                                      "drag LightSwitch 2 3\nwait 1\ndrag Police 2 2\nwait 1.2\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["frames"][0]["indicator"], "cross");
    EXPECT_EQ(dumps[0]["level"]["faces"][0]["1"], "confused");
    EXPECT_EQ(dumps[1]["level"]["frames"][1]["matched"], true);
    EXPECT_EQ(dumps[1]["level"]["faces"][1]["2"], "angry");
    std::filesystem::remove_all(data);
}

// A piece the level keeps off a drop point: gone after the drop, and no cross.
struct Vanish {
    int level;
    const char* piece;
    int frame;
    int point;
};

void PrintTo(const Vanish& v, std::ostream* os) { *os << "level " << v.level << ", " << v.piece; }

class LevelVanishRunTest : public ::testing::TestWithParam<Vanish> {};

TEST_P(LevelVanishRunTest, WrongPieceVanishesWithoutACross) {
    const Vanish& v = GetParam();
    // Runs may go in parallel: each needs a folder of its own.
    const auto data = FreshData("sf_level_vanish_" + std::to_string(v.level) + "_" + v.piece, v.level);
    const std::string drop = "drag " + std::string(v.piece) + " " + std::to_string(v.frame) + " " + std::to_string(v.point);
    const RunResult run = PlayScript(data, "frames 3\n" + drop + "\nwait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    const nlohmann::json& frame = dumps[0]["level"]["frames"][v.frame - 1];
    EXPECT_EQ(frame["points"][std::to_string(v.point)], "");
    EXPECT_EQ(frame["indicator"], "hidden");
    EXPECT_EQ(Count(run.output, "story not matched"), 0u) << run.output;
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Guarded, LevelVanishRunTest,
                         ::testing::Values(Vanish{4, "StrayDog", 2, 2}, Vanish{6, "Teddy", 2, 2}, Vanish{7, "Cake", 2, 2},
                                           Vanish{8, "Shark", 2, 2}, Vanish{9, "Hero", 2, 1},
                                           Vanish{9, "PoliceDog", 2, 2}, Vanish{10, "Paper", 2, 1},
                                           Vanish{11, "Girl", 2, 1}, Vanish{12, "Teacher", 1, 1},
                                           Vanish{12, "Kid", 1, 2}, Vanish{12, "Ball", 2, 1}),
                         [](const ::testing::TestParamInfo<Vanish>& info) {
                             return "Level" + std::to_string(info.param.level) + info.param.piece;
                         });

TEST(LevelsTest, PastTheLastLevelOneOfTheThirteenIsPlayed) {
    std::set<std::string> levels;
    for (int i = 1; i <= 13; ++i) levels.insert("Level" + std::to_string(i));
    const auto data = FreshData("sf_level_random", 14);
    const RunResult run = PlayScript(data, "frames 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    EXPECT_EQ(levels.count(dumps[0]["level"].value("name", "")), 1u) << dumps[0].dump();
    std::filesystem::remove_all(data);
}

}  // namespace
