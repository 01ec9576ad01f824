#include <gtest/gtest.h>

#include "e2e/RunGame.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using testsupport::RunGame;
using testsupport::RunResult;

const std::filesystem::path kScripts = std::filesystem::path(SF_ASSETS_DIR).parent_path() / "tests" / "e2e" / "scripts";

// A fresh data folder whose stored settings skip the menu and start at level 1.
std::filesystem::path FreshData(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"menu": 0, "LEVELS_KEY": 1})";
    return dir;
}

nlohmann::json StoredSettings(const std::filesystem::path& dir) {
    std::ifstream in(dir / "settings.json");
    return nlohmann::json::parse(in, nullptr, false);
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(Level1Test, BoyAndGirlInBothFramesWinTheLevelAndUnlockTheNext) {
    const auto data = FreshData("sf_level1_win");
    const RunResult run = RunGame("--headless --scene game --data-dir " + data.string() + " --script " +
                                  (kScripts / "level1_win.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "story matched\n"), 2u) << run.output;
    EXPECT_EQ(Count(run.output, "story not matched"), 0u) << run.output;
    // After frame 1 the gameplay page is up with a tick on frame 1 only; at the end the game-over page.
    EXPECT_NE(run.output.find(R"("frames":[{"indicator":"tick","matched":true,"points":{"1":"Boy","2":"Girl","3":""}},)"
                              R"({"indicator":"hidden","matched":false,)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(R"("page":"GamePlay")"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(R"("page":"GameOver")"), std::string::npos) << run.output;

    const nlohmann::json settings = StoredSettings(data);
    ASSERT_TRUE(settings.is_object()) << "settings.json is not JSON";
    EXPECT_EQ(settings.value("LEVELS_KEY", 0), 2);
    std::filesystem::remove_all(data);
}

TEST(Level1Test, AWrongPairShowsACrossAndKeepsTheLevel) {
    const auto data = FreshData("sf_level1_wrong");
    const auto script = data / "wrong.txt";
    std::ofstream(script) << "wait 1\ndrag Boy 1 1\ndrag Dog 1 2\nwait 1\nexpect-log story not matched\n"
                             "dump\nwait 3\ndump\n";
    const RunResult run = RunGame("--headless --scene game --data-dir " + data.string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "story matched\n"), 0u) << run.output;
    EXPECT_NE(run.output.find(R"({"indicator":"cross","matched":false,"points":{"1":"Boy","2":"Dog","3":""}})"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(R"("page":"GameOver")"), std::string::npos) << run.output;
    const nlohmann::json settings = StoredSettings(data);
    ASSERT_TRUE(settings.is_object()) << "settings.json is not JSON";
    EXPECT_EQ(settings.value("LEVELS_KEY", 0), 1);
    std::filesystem::remove_all(data);
}

TEST(Level1Test, TheGameStartsOnTheMenuWhenTheStoreSaysSo) {
    const auto data = FreshData("sf_level1_menu");
    std::ofstream(data / "settings.json") << R"({"menu": 1, "LEVELS_KEY": 1})";
    const auto script = data / "menu.txt";
    std::ofstream(script) << "wait 1\ndump\nclick PlayButton\nwait 1.5\ndump\n";
    const RunResult run = RunGame("--headless --scene game --data-dir " + data.string() + " --script " + script.string());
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
    const RunResult run = RunGame("--headless --scene game --data-dir " + data.string() + " --script " +
                                  (kScripts / "level1_home_replay.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<nlohmann::json> dumps;
    size_t at = 0;
    for (size_t end; (end = run.output.find('\n', at)) != std::string::npos; at = end + 1)
        if (run.output[at] == '{') dumps.push_back(nlohmann::json::parse(run.output.substr(at, end - at)));
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(dumps[0]["page"], "Menu");  // home stores "menu" = 1: the new scene stays on the menu
    EXPECT_EQ(dumps[0]["settings"]["menu"], 1);
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 2);
    EXPECT_EQ(dumps[1]["page"], "GamePlay");
    EXPECT_EQ(dumps[2]["page"], "GamePlay");  // replay stores "menu" = 0: play starts after the reload
    EXPECT_EQ(dumps[2]["settings"]["menu"], 0);
    EXPECT_EQ(dumps[2]["settings"]["LEVELS_KEY"], 3);
    std::filesystem::remove_all(data);
}

}  // namespace
