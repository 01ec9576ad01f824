#include <gtest/gtest.h>

#include "e2e/GameRun.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using namespace testsupport;

// Plays the script on the data folder and gives its dumps: none (after a failure) when the run
// failed or dumped another number of times.
std::vector<nlohmann::json> DumpsOf(const std::filesystem::path& data, const std::string& script, size_t count) {
    const RunResult run = PlayScript(data, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<nlohmann::json> dumps = Dumps(run.output);
    EXPECT_EQ(dumps.size(), count) << run.output;
    if (run.exitCode != 0 || dumps.size() != count) dumps.clear();
    return dumps;
}

// The first-run hand over the real game: shown on level 1 of a first run until the first drop,
// then never again, and never for a data folder that has been played past level 1.
TEST(TutorialHandTest, AFirstRunShowsTheHandUntilTheFirstDropAndNeverAgain) {
    // A first run that goes straight into play: nothing stored but the menu choice.
    const auto data = DataWith("sf_hand_first_run", R"({"menu": 0})");
    std::vector<nlohmann::json> dumps = DumpsOf(data, "wait 1\ndump\ndrag Boy 1 1\nwait 0.5\ndump\nwait 3\ndump\n", 3);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    EXPECT_EQ(dumps[0]["tutorialHand"], true);
    EXPECT_EQ(dumps[0]["settings"]["HAS_TUTORIAL_SHOWN"], -1);
    EXPECT_EQ(dumps[1]["level"]["frames"][0]["points"]["1"], "Boy");
    EXPECT_EQ(dumps[1]["tutorialHand"], false);
    EXPECT_EQ(dumps[1]["settings"]["HAS_TUTORIAL_SHOWN"], 4);  // all done
    EXPECT_EQ(dumps[2]["tutorialHand"], false);

    // The next start, level 1 again from the menu: no hand.
    EXPECT_EQ(StoredSettings(data).value("menu", -1), 1);
    dumps = DumpsOf(data, "wait 0.5\nclick Play\nwait 1.5\ndump\n", 1);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    EXPECT_EQ(dumps[0]["level"]["name"], "Level1");
    EXPECT_EQ(dumps[0]["tutorialHand"], false);
    std::filesystem::remove_all(data);
}

TEST(TutorialHandTest, AFirstRunLeftBeforeAnyDropShowsTheHandAgain) {
    const auto data = DataWith("sf_hand_no_drop", R"({"menu": 0})");
    // A piece let go over the tray is no drop.
    std::vector<nlohmann::json> dumps =
        DumpsOf(data, "wait 1\npress 150 1735\nframes 2\ndump\nrelease 150 1735\nwait 0.5\ndump\n", 2);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["stick"]["shown"], true) << "the press did not start a drag";
    EXPECT_EQ(dumps[0]["tutorialHand"], false);  // out of the way while the player drags
    EXPECT_EQ(dumps[1]["tutorialHand"], true);
    EXPECT_EQ(StoredSettings(data).value("HAS_TUTORIAL_SHOWN", 0), -1);

    std::ofstream(data / "settings.json") << R"({"menu": 0, "HAS_TUTORIAL_SHOWN": -1, "LEVELS_KEY": 1})";
    dumps = DumpsOf(data, "wait 1\ndump\n", 1);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["tutorialHand"], true);
    std::filesystem::remove_all(data);
}

// Older installs stored -1 on their first start too and never changed it.
TEST(TutorialHandTest, ADataFolderPlayedPastLevelOneNeverShowsTheHand) {
    const auto data = DataWith("sf_hand_older", R"({"menu": 0, "HAS_TUTORIAL_SHOWN": -1, "LEVELS_KEY": 4})");
    std::vector<nlohmann::json> dumps = DumpsOf(data, "wait 1\ndump\n", 1);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["level"]["name"], "Level4");
    EXPECT_EQ(dumps[0]["tutorialHand"], false);
    EXPECT_EQ(dumps[0]["settings"]["HAS_TUTORIAL_SHOWN"], 4);

    // Back to level 1 (as a level button stores it): still no hand.
    nlohmann::json settings = StoredSettings(data);
    settings["menu"] = 0;
    settings["LEVELS_KEY"] = 1;
    std::ofstream(data / "settings.json") << settings.dump();
    dumps = DumpsOf(data, "wait 1\ndump\n", 1);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["level"]["name"], "Level1");
    EXPECT_EQ(dumps[0]["tutorialHand"], false);
    std::filesystem::remove_all(data);
}

}  // namespace
