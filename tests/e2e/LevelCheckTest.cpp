#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "platform/TempDir.h"

// `storyframes --check-levels` through the real program: its table, its JSON and its exit code.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::RunGame;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

struct Checked {
    testsupport::RunResult run;
    json report;  // discarded when none was written
};

// Runs the check with these arguments and reads the JSON it wrote.
Checked Check(const testsupport::TempDir& dir, const std::string& arguments) {
    const fs::path report = dir.Path() / "report.json";
    Checked checked{RunGame("--check-levels " + arguments + " --json " + report.string()), {}};
    checked.report = ReadJson(report);
    return checked;
}

std::vector<std::string> States(const json& deadEnds) {
    std::vector<std::string> states;
    for (const json& end : deadEnds) states.push_back(end["state"]);
    return states;
}

// Level 6 is small: the kid in bed on frame 1, the spider on point 2 of frame 2.
TEST(LevelCheckTest, AWinnableLevelGivesItsShortestWinAndExitsZero) {
    testsupport::TempDir dir{"levelcheck-win"};
    const auto [run, checked] = Check(dir, "6");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("| level | states | shortest win | dead ends | unused |"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("| 6 Level6 | "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2: drag Kid 1 1, drag Spider 2 2"), std::string::npos) << run.output;

    ASSERT_TRUE(checked.is_object()) << run.output;
    EXPECT_TRUE(checked["passed"]);
    ASSERT_EQ(checked["levels"].size(), 1u);
    const json& level = checked["levels"][0];
    EXPECT_EQ(level["name"], "Level6");
    EXPECT_TRUE(level["winnable"]);
    EXPECT_EQ(level["shortestWin"], json({"drag Kid 1 1", "drag Spider 2 2"}));
    // The way on from the start, from a wrong piece in frame 1 and from the kid's answer.
    EXPECT_EQ(level["nextMoves"]["1: _ [frame1] | 2: _ [frame2]"], "drag Kid 1 1");
    EXPECT_EQ(level["nextMoves"]["1: Mom [frame1] | 2: Spider [frame2]"], "tap 1 1");
    EXPECT_EQ(level["nextMoves"]["1: Kid [reading] | 2: _ [reading]"], "drag Spider 2 2");
    // Every state but the win has one.
    EXPECT_EQ(level["nextMoves"].size(), 9u);
    // Every piece can be tapped away again, the teddy (a prop whose picture stands above its
    // point) too; and the scared picture, shown only on the way to the end, counts as shown.
    EXPECT_EQ(level["deadEnds"], json::array());
    EXPECT_EQ(level["unreachablePictures"], json::array());
    EXPECT_EQ(level["unusedPieces"], json::array());
    // Frame 1 empty or holding one of the three wrong pieces, times frame 2's point empty or the
    // spider (the others are taken away there): eight; then the kid's answer, and the win.
    EXPECT_EQ(level["states"], 10);
}

// Level 2: with the wife at the table the dinner is calm and the story is over.
TEST(LevelCheckTest, TheCalmDinnerWithTheWifeIsADeadEnd) {
    testsupport::TempDir dir{"levelcheck-dinner"};
    const auto [run, checked] = Check(dir, "Level2");
    ASSERT_TRUE(checked.is_object()) << run.output;
    const json& level = checked["levels"][0];
    // The wife's ending is a picture the script never reads: listed apart, not a fault.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("picture finish_wife (unused by script)"), std::string::npos) << run.output;
    EXPECT_EQ(level["unusedByScript"], json({"art/level2/finish_wife.svg"}));
    EXPECT_EQ(level["unreachablePictures"], json::array());
    EXPECT_TRUE(level["passes"]);
    EXPECT_TRUE(level["winnable"]);
    EXPECT_EQ(level["shortestWin"].size(), 3u);
    EXPECT_EQ(level["shortestWin"].back(), "drag Wife 2 1");
    const std::vector<std::string> ends = States(level["deadEnds"]);
    ASSERT_FALSE(ends.empty()) << run.output;
    // The shortest way in first: the pair at the table, nothing yet on frame 2.
    EXPECT_EQ(level["deadEnds"][0]["way"].size(), 2u);
    for (const std::string& end : ends) EXPECT_NE(end.find("[with_wife]"), std::string::npos) << end;
    // The pair in either order, with frame 2's point empty or holding any of the four: each is
    // entered straight from a state that could still be won, by the one who sits down last.
    EXPECT_EQ(ends.size(), 10u);
    EXPECT_EQ(level["deadEndEntries"], 10);
}

// Level 12 keeps only the answer on its points: the teacher and the ball are taken away wherever
// they are dropped, so no player can even try them.
TEST(LevelCheckTest, PiecesTakenAwayWhereverDroppedAreUnused) {
    testsupport::TempDir dir{"levelcheck-unused"};
    const auto [run, checked] = Check(dir, "12");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("| 0 | Teacher, Ball |"), std::string::npos) << run.output;
    ASSERT_TRUE(checked.is_object()) << run.output;
    EXPECT_EQ(checked["levels"][0]["unusedPieces"], json({"Teacher", "Ball"}));
    EXPECT_TRUE(checked["levels"][0]["winnable"]);
}

// A copy of the content whose level 6 has lost the drop point its spider needs: frame 2's point
// is numbered 1, so the level's test of point 2 never sees anything there.
TEST(LevelCheckTest, ABrokenLevelIsNotWinnableAndExitsOne) {
    testsupport::TempDir dir{"levelcheck-broken"};
    const fs::path assets = dir.Path() / "assets";
    fs::copy(SF_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path file = assets / "templates" / "levels" / "Level6.json";
    json level = ReadJson(file);
    ASSERT_TRUE(level.is_object());
    bool moved = false;
    for (json& frame : level["children"]) {
        if (frame["name"] != "Frame2") continue;
        for (json& child : frame["children"])
            if (child["name"] == "2") child["name"] = "1";
        for (json& component : frame["components"])
            if (component["type"] == "FrameView3Character" && component.contains("point2")) {
                component.erase("point2");
                component["point1"] = "Frame2/1";
                moved = true;
            }
    }
    ASSERT_TRUE(moved);
    std::ofstream(file) << level.dump(1);

    const auto [run, checked] = Check(dir, "6 --assets " + assets.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("NOT WINNABLE"), std::string::npos) << run.output;
    ASSERT_TRUE(checked.is_object()) << run.output;
    EXPECT_FALSE(checked["passed"]);
    EXPECT_FALSE(checked["levels"][0]["winnable"]);
    EXPECT_EQ(checked["levels"][0]["shortestWin"], nullptr);
    // Nothing can be won, so every state is a dead end, the first one included.
    EXPECT_EQ(checked["levels"][0]["deadEnds"].size(), checked["levels"][0]["states"].get<size_t>());
    EXPECT_EQ(checked["levels"][0]["unreachablePictures"], json({"art/level6/finish.svg", "art/level6/scared.svg"}));
}

// Without names the check takes every level of the game scene's list, in its order: here a copy
// of the content that lists two small ones.
TEST(LevelCheckTest, WithoutNamesEveryLevelOfTheListIsChecked) {
    testsupport::TempDir dir{"levelcheck-all"};
    const fs::path assets = dir.Path() / "assets";
    fs::copy(SF_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path scene = assets / "scenes" / "game.json";
    json game = ReadJson(scene);
    ASSERT_TRUE(game.is_object());
    // Every object's component that lists the levels, wherever it sits in the tree.
    size_t lists = 0;
    const std::function<void(json&)> relist = [&](json& node) {
        if (node.is_object() && node.contains("levels") && node["levels"].is_array()) {
            node["levels"] = {"Level8", "Level6"};
            ++lists;
        }
        if (node.is_structured())
            for (json& child : node) relist(child);
    };
    relist(game);
    ASSERT_EQ(lists, 1u);
    std::ofstream(scene) << game.dump(1);

    const auto [run, checked] = Check(dir, "--assets " + assets.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(checked.is_object()) << run.output;
    ASSERT_EQ(checked["levels"].size(), 2u);
    EXPECT_EQ(checked["levels"][0]["name"], "Level8");
    EXPECT_EQ(checked["levels"][0]["shortestWin"], json({"drag Swimmer 1 1", "drag Lifebuoy 2 2"}));
    EXPECT_EQ(checked["levels"][1]["name"], "Level6");
    EXPECT_NE(run.output.find("| 1 Level8 | "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("| 2 Level6 | "), std::string::npos) << run.output;
}

// The shipped solutions: written for the levels checked (the others kept), compared with what the
// check finds, and a file that no longer matches fails the check.
TEST(LevelCheckTest, TheShippedSolutionsAreWrittenAndAStaleFileFails) {
    testsupport::TempDir dir{"levelcheck-solutions"};
    const fs::path shipped = fs::path(SF_ASSETS_DIR) / "config" / "solutions.json";
    const json original = ReadJson(shipped);
    ASSERT_TRUE(original.is_object());
    ASSERT_TRUE(original["levels"].contains("Level6"));
    // The small levels against the shipped file, here; all thirteen run in tools/test.sh.
    const auto shippedRun = RunGame("--check-levels 6 8 12 --solutions " + shipped.string());
    EXPECT_EQ(shippedRun.exitCode, 0) << shippedRun.output;

    // Written over a copy whose level 6 is stale and which lacks level 8: level 6 is written
    // again, level 8 added, the rest left as they were.
    const fs::path copy = dir.Path() / "solutions.json";
    json stale = original;
    stale["levels"]["Level6"]["nextMoves"]["1: _ [frame1] | 2: _ [frame2]"] = "drag Mom 1 1";
    stale["levels"].erase("Level8");
    std::ofstream(copy) << stale.dump(1);
    const auto staleRun = RunGame("--check-levels 6 --solutions " + copy.string());
    EXPECT_EQ(staleRun.exitCode, 1) << staleRun.output;
    EXPECT_NE(staleRun.output.find(copy.string() + " no longer matches what the check finds for Level6"), std::string::npos)
        << staleRun.output;
    const auto written = RunGame("--check-levels 6 8 --write-solutions " + copy.string());
    EXPECT_EQ(written.exitCode, 0) << written.output;
    EXPECT_EQ(ReadJson(copy), original);
    const auto matching = RunGame("--check-levels 6 8 --solutions " + copy.string());
    EXPECT_EQ(matching.exitCode, 0) << matching.output;

    // The file play reads: per level the next moves and the dead ends.
    EXPECT_EQ(original["levels"]["Level6"]["nextMoves"]["1: _ [frame1] | 2: _ [frame2]"], "drag Kid 1 1");
    EXPECT_EQ(original["levels"]["Level2"]["deadEnds"].size(), 10u);

    const auto unreadable = RunGame("--check-levels 6 --solutions " + (dir.Path() / "none.json").string());
    EXPECT_EQ(unreadable.exitCode, 2) << unreadable.output;
    EXPECT_NE(unreadable.output.find("Cannot read the solutions"), std::string::npos) << unreadable.output;
}

TEST(LevelCheckTest, WhatCannotBeCheckedIsRefusedWithExitTwo) {
    testsupport::TempDir dir{"levelcheck-refused"};
    struct Case {
        std::string arguments;
        std::string says;
    };
    for (const Case& c : {Case{"--check-levels 14", "There is no level \"14\": the game has levels 1 to 13 (Level1 to Level13)"},
                          Case{"--check-levels Level0", "There is no level \"Level0\""},
                          Case{"--check-levels 6 --json " + (dir.Path() / "missing" / "report.json").string(),
                               "Could not write " + (dir.Path() / "missing" / "report.json").string()}}) {
        SCOPED_TRACE(c.arguments);
        const auto run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // --json only goes with the check.
    EXPECT_NE(RunGame("--headless --frames 1 --json " + (dir.Path() / "r.json").string()).exitCode, 0);
}

}  // namespace
