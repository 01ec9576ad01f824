#include <gtest/gtest.h>

#include "e2e/GameRun.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using namespace testsupport;

TEST(Level1Test, BoyAndGirlInBothFramesWinTheLevelAndUnlockTheNext) {
    const auto data = FreshData("sf_level1_win");
    const RunResult run = PlayGame(data, (kScripts / "level1_win.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "story matched\n"), 2u) << run.output;
    EXPECT_EQ(Count(run.output, "story not matched"), 0u) << run.output;
    // After frame 1 the gameplay page is up with a tick on frame 1 only; at the end the game-over page.
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    // The matched frame's new picture covers its pieces.
    EXPECT_EQ(dumps[0]["level"]["frames"][0], Frame("Boy", "Girl", "tick", true, Arrows(false, false), true));
    EXPECT_EQ(dumps[0]["level"]["frames"][1], Frame("", "", "hidden"));
    EXPECT_EQ(dumps[1]["page"], "GameOver");

    const nlohmann::json settings = StoredSettings(data);
    ASSERT_TRUE(settings.is_object()) << "settings.json is not JSON";
    EXPECT_EQ(settings.value("LEVELS_KEY", 0), 2);
    std::filesystem::remove_all(data);
}

// A stored level below 1 (a hand edit, an old install) plays level 1; winning it leads on to level
// 2 instead of storing the odd number + 1 and playing level 1 for ever.
TEST(Level1Test, AStoredLevelBelowOnePlaysLevelOneAndItsWinStoresTwo) {
    for (const char* stored : {"0", "-5", "\"three\""}) {
        SCOPED_TRACE(stored);
        const auto data = DataWith("sf_level1_below_one", std::string(R"({"menu": 0, "LEVELS_KEY": )") + stored + "}");
        const RunResult run = PlayGame(data, kScripts / "level1_win.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(run.output, "story matched\n"), 2u) << run.output;
        EXPECT_EQ(StoredSettings(data).value("LEVELS_KEY", 0), 2);
        std::filesystem::remove_all(data);
    }
}

// The girl let go over the tray and pressed again 0.1 s later: the second drag starts at once and
// places her, however often the piece has just been used.
TEST(Level1Test, APieceLetGoOverTheTrayCanBeDraggedAgainAtOnce) {
    const auto data = FreshData("sf_level1_regrab");
    std::string script = "frames 3\n";
    for (int i = 0; i < 3; ++i) script += "press 410 1735\nrelease 410 1735\nframes 6\n";
    script += "press 410 1735\nframes 1\nmove 401 659\nframes 1\nrelease 401 659\nwait 1\ndump\n";
    const RunResult run = PlayScript(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    EXPECT_EQ(dumps[0]["level"]["frames"][0], Frame("Girl", "", "hidden"));
    std::filesystem::remove_all(data);
}

TEST(Level1Test, AWrongPairShowsACrossAndKeepsTheLevel) {
    const auto data = FreshData("sf_level1_wrong");
    const RunResult run = PlayScript(data, "wait 1\ndrag Boy 1 1\ndrag Dog 1 2\nwait 1\nexpect-log story not matched\n"
                                           "dump\nwait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "story matched\n"), 0u) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    for (const nlohmann::json& dump : dumps) {
        EXPECT_EQ(dump["level"]["frames"][0], Frame("Boy", "Dog", "cross")) << dump;
        EXPECT_EQ(dump["page"], "GamePlay");
    }
    const nlohmann::json settings = StoredSettings(data);
    ASSERT_TRUE(settings.is_object()) << "settings.json is not JSON";
    EXPECT_EQ(settings.value("LEVELS_KEY", 0), 1);
    std::filesystem::remove_all(data);
}

TEST(Level1Test, TheGameStartsOnTheMenuWhenTheStoreSaysSo) {
    const auto data = DataWith("sf_level1_menu", R"({"menu": 1, "LEVELS_KEY": 1})");
    const RunResult run = PlayScript(data, "wait 1\ndump\nclick Play\nwait 1.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t menu = run.output.find(R"("page":"Menu")");
    const size_t play = run.output.find(R"("page":"GamePlay")");
    ASSERT_NE(menu, std::string::npos) << run.output;
    ASSERT_NE(play, std::string::npos) << run.output;
    EXPECT_LT(menu, play) << run.output;
    std::filesystem::remove_all(data);
}

TEST(Level1Test, HomeShowsTheMenuAndReplayGoesStraightIntoTheNextLevel) {
    const auto data = FreshData("sf_level1_home_replay");
    const RunResult run = PlayGame(data, (kScripts / "level1_home_replay.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(dumps[0]["page"], "Menu");  // home stores "menu" = 1: the new scene stays on the menu
    EXPECT_EQ(dumps[0]["settings"]["menu"], 1);
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 2);
    EXPECT_EQ(dumps[1]["page"], "GamePlay");
    EXPECT_EQ(dumps[1]["level"]["name"], "Level2");
    EXPECT_EQ(dumps[2]["page"], "GamePlay");  // replay stores "menu" = 0: play starts after the reload
    EXPECT_EQ(dumps[2]["settings"]["menu"], 0);
    EXPECT_EQ(dumps[2]["settings"]["LEVELS_KEY"], 3);
    std::filesystem::remove_all(data);
}

TEST(Level1Test, TakingBackDroppingOnATakenPointAndLettingGoOverNothing) {
    struct Case {
        const char* script;
        // Per dump: frame 1 and frame 2.
        std::vector<std::pair<nlohmann::json, nlohmann::json>> frames;
    };
    const Case cases[] = {
        {"level1_tap_away.txt",
         {{Frame("Boy", "Dog", "cross"), Frame("", "", "hidden")}, {Frame("Boy", "", "hidden"), Frame("", "", "hidden")}}},
        {"level1_occupied_point.txt", {{Frame("Boy", "", "hidden"), Frame("", "", "hidden")}}},
        {"level1_release_nowhere.txt",
         {// held over the gap: every point is empty, every arrow up
          {Frame("", "", "hidden", false, Arrows(true, true)), Frame("", "", "hidden", false, Arrows(true, true))},
          {Frame("", "", "hidden"), Frame("", "", "hidden")},
          // held above the frames with the boy at frame 1's point 1: that point's arrow stays down
          {Frame("Boy", "", "hidden", false, Arrows(false, true)), Frame("", "", "hidden", false, Arrows(true, true))},
          {Frame("Boy", "", "hidden"), Frame("", "", "hidden")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto data = FreshData("sf_level1_board_edits");
        const RunResult run = PlayGame(data, kScripts / c.script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<nlohmann::json> dumps = Dumps(run.output);
        ASSERT_EQ(dumps.size(), c.frames.size()) << run.output;
        for (size_t i = 0; i < dumps.size(); ++i) {
            EXPECT_EQ(dumps[i]["level"]["frames"][0], c.frames[i].first) << "dump " << i;
            EXPECT_EQ(dumps[i]["level"]["frames"][1], c.frames[i].second) << "dump " << i;
            EXPECT_EQ(dumps[i]["page"], "GamePlay") << "dump " << i;
        }
        EXPECT_EQ(Count(run.output, "story matched\n"), 0u) << run.output;
        std::filesystem::remove_all(data);
    }
}

// Frame by frame after the last drop: the win is stored 1 s after the frame-2 test (the finish
// picture shows in between), and the game-over page is up 2 s after that, behind the loading
// panel's 0.2 s fade, one frame after the fade ends.
TEST(Level1Test, TheWinIsStoredBeforeTheGameOverPageWhichFollowsTwoSecondsLater) {
    const auto data = FreshData("sf_level1_win_timing");
    std::string script = "wait 1\ndrag Boy 1 1\ndrag Girl 1 2\nwait 1\ndrag Boy 2 1\ndrag Girl 2 2\ndump\n";
    for (int i = 0; i < 240; ++i) script += "frames 1\ndump\n";
    const RunResult run = PlayScript(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 241u) << run.output;
    auto firstWhere = [&](auto&& holds) {
        for (size_t i = 0; i < dumps.size(); ++i)
            if (holds(dumps[i])) return i;
        return dumps.size();
    };
    const size_t tick = firstWhere([](const nlohmann::json& d) { return d["level"]["frames"][1]["indicator"] == "tick"; });
    const size_t won = firstWhere([](const nlohmann::json& d) { return d["settings"]["LEVELS_KEY"] == 2; });
    const size_t over = firstWhere([](const nlohmann::json& d) { return d["page"] == "GameOver"; });
    ASSERT_LT(over, dumps.size()) << "the game-over page never came";
    ASSERT_GT(tick, 0u);
    EXPECT_EQ(dumps[tick]["level"]["frames"][1]["matched"], true);
    EXPECT_EQ(dumps[tick]["settings"]["LEVELS_KEY"], 1);
    EXPECT_EQ(won - tick, 60u) << "1 s at 60 frames a second";
    EXPECT_EQ(dumps[won]["page"], "GamePlay") << "the win is stored before the game-over page";
    EXPECT_EQ(over - won, 120u + 12u + 1u) << "2 s, the 0.2 s fade, then the next frame";
    EXPECT_EQ(dumps[over - 1]["page"], "GamePlay");
    EXPECT_EQ(dumps[over]["settings"]["LEVELS_KEY"], 2);
    const nlohmann::json settings = StoredSettings(data);
    ASSERT_TRUE(settings.is_object()) << "settings.json is not JSON";
    EXPECT_EQ(settings.value("LEVELS_KEY", 0), 2);
    std::filesystem::remove_all(data);
}

TEST(Level1Test, WithMenuStoredAsZeroPlayBeginsOneFrameAfterTheSceneStarts) {
    const auto data = FreshData("sf_level1_one_frame");
    const RunResult run = PlayGame(data, (kScripts / "level1_one_frame.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    // Frame 1 is the scene's first frame: the level-load sequence starts and waits one frame.
    EXPECT_EQ(dumps[1]["frame"], 1);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    EXPECT_FALSE(dumps[1].contains("level"));
    EXPECT_EQ(dumps[2]["frame"], 2);
    EXPECT_EQ(dumps[2]["page"], "GamePlay");
    EXPECT_TRUE(dumps[2].contains("level"));
    std::filesystem::remove_all(data);
}

// The stick stored as selected in the shop carries the girl while she is held, its tip at the
// pointer, and is gone once she is let go.
TEST(Level1Test, TheSelectedStickCarriesAHeldPieceAtThePointerUntilItIsLetGo) {
    const auto data = DataWith("sf_level1_stick", R"({"menu": 0, "LEVELS_KEY": 1, "selected_stick": "stick3"})");
    const RunResult run = PlayScript(data, "frames 3\ndump\npress 410 1730\nframes 2\nmove 600 1300\nframes 2\n"
                                           "move 700 1200\nframes 2\ndump\nrelease 700 1200\nframes 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(dumps[0]["stick"]["shown"], false);
    const nlohmann::json& held = dumps[1]["stick"];
    EXPECT_EQ(held["shown"], true) << held;
    EXPECT_EQ(held["id"], "stick3") << held;
    EXPECT_NEAR(held["x"].get<double>(), 700.0, 0.5) << held;
    EXPECT_NEAR(held["y"].get<double>(), 1200.0, 0.5) << held;
    EXPECT_EQ(dumps[2]["stick"]["shown"], false);
    EXPECT_EQ(dumps[2]["stick"]["id"], "");
    std::filesystem::remove_all(data);
}

}  // namespace
