#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

// One card of the level selection as the dump shows it.
nlohmann::json Card(bool solved, bool current) {
    return {{"solved", solved}, {"current", current}, {"dimmed", !solved && !current},
            {"picture", solved ? "finish" : "opening"}};
}

// Every card: `solved` are won, `current` (0: none) is the one Play starts.
nlohmann::json Cards(const std::set<int>& solved, int current) {
    nlohmann::json cards = nlohmann::json::object();
    for (int n = 1; n <= 13; ++n) cards[std::to_string(n)] = Card(solved.count(n) > 0, n == current);
    return cards;
}

const char* kWinLevel13 = "drag Boy 1 1\ndrag BrokenTV 1 2\nwait 1\ndrag Wrench 2 1\nwait 5\n";
const char* kOpenSelection = "click LevelSelect\nwait 0.3\n";

TEST(LevelSelectionFlowTest, CardsFollowTheWinsAndEveryLevelStaysPlayable) {
    const auto data = DataWith("sf_select_wins", "{}");
    const auto dumps = PlayDumps(data, std::string("wait 1\n") + kOpenSelection + "dump\nclick CloseLevels\nwait 0.3\n" +
                                      "click Play\nframes 3\n" + kWinLevel1 + "click Home\nwait 2\n" + kOpenSelection +
                                      "dump\n"
                                      // Level 1 again from its card, then a level never reached.
                                      "click Level1\nwait 2\n" + kWinLevel1 + "click Home\nwait 2\n" + kOpenSelection +
                                      "dump\nclick Level9\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["levelSelection"], (nlohmann::json{{"shown", true}, {"cards", Cards({}, 1)}}));
    EXPECT_EQ(dumps[0]["settings"]["SOLVED_LEVELS"], 0);
    EXPECT_EQ(dumps[1]["levelSelection"]["cards"], Cards({1}, 2));
    EXPECT_EQ(dumps[1]["settings"]["SOLVED_LEVELS"], 1);
    // Winning level 1 again stores 2 as the level to play and keeps one solved level.
    EXPECT_EQ(dumps[2]["levelSelection"]["cards"], Cards({1}, 2));
    EXPECT_EQ(dumps[2]["settings"]["LEVELS_KEY"], 2);
    EXPECT_EQ(dumps[3]["page"], "GamePlay");
    EXPECT_EQ(dumps[3]["level"]["name"], "Level9");
    std::filesystem::remove_all(data);
}

TEST(LevelSelectionFlowTest, AnOlderInstallsLevelMarksTheLevelsBelowItOnce) {
    const auto data = DataWith("sf_select_migrate", R"({"LEVELS_KEY": 6, "menu": 1})");
    const auto first = PlayDumps(data, std::string("wait 1\n") + kOpenSelection + "dump\n");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["levelSelection"]["cards"], Cards({1, 2, 3, 4, 5}, 6));
    EXPECT_EQ(first[0]["settings"]["SOLVED_LEVELS"], 0b11111);
    // A later start keeps what is stored, whatever LEVELS_KEY says now.
    nlohmann::json stored = StoredSettings(data);
    stored["LEVELS_KEY"] = 10;
    std::ofstream(data / "settings.json") << stored.dump();
    const auto second = PlayDumps(data, std::string("wait 1\n") + kOpenSelection + "dump\n");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["levelSelection"]["cards"], Cards({1, 2, 3, 4, 5}, 10));
    std::filesystem::remove_all(data);
}

// The back key closes the settings panel and the level selection before it asks to quit.
TEST(LevelSelectionFlowTest, TheBackKeyClosesThePanelsBeforeTheExitQuestion) {
    const auto data = DataWith("sf_select_back", "{}");
    const auto dumps = PlayDumps(data, "wait 1\nclick Settings\nwait 0.8\nkey Escape\nwait 0.6\ndump\n" +
                                      std::string(kOpenSelection) + "key Escape\nwait 0.3\ndump\nkey Escape\nwait 0.3\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["settingsPanel"], (nlohmann::json{{"open", false}, {"backdrop", false}}));
    EXPECT_EQ(dumps[0]["popup"]["shown"], false);
    EXPECT_EQ(dumps[1]["levelSelection"]["shown"], false);
    EXPECT_EQ(dumps[1]["popup"]["shown"], false);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    EXPECT_EQ(dumps[2]["popup"]["details"], "ARE YOU SURE YOU WANT TO EXIT??");
    std::filesystem::remove_all(data);
}

// A press beside the open settings panel lands on its backdrop, which closes the panel; the LEVELS
// button under it is not pressed.
TEST(LevelSelectionFlowTest, APressBesideTheSettingsPanelClosesItAndReachesNothingBelow) {
    const auto data = DataWith("sf_select_backdrop", "{}");
    const auto dumps = PlayDumps(data, "wait 1\nclick Settings\nwait 0.8\ndump\npress 540 1660\nframes 1\nrelease 540 1660\n"
                                  "wait 0.8\ndump\nclick LevelSelect\nwait 0.3\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["settingsPanel"], (nlohmann::json{{"open", true}, {"backdrop", true}}));
    EXPECT_EQ(dumps[1]["settingsPanel"], (nlohmann::json{{"open", false}, {"backdrop", false}}));
    EXPECT_EQ(dumps[1]["levelSelection"]["shown"], false);
    // With the panel shut the same button works again.
    EXPECT_EQ(dumps[2]["levelSelection"]["shown"], true);
    std::filesystem::remove_all(data);
}

TEST(LevelSelectionFlowTest, TheStoriesFinishedPageComesOnceAfterTheLastLevelAndPlaysOn) {
    const auto data = DataWith("sf_select_finished", R"({"LEVELS_KEY": 13, "menu": 0})");
    const auto won = PlayDumps(data, std::string("frames 3\n") + kWinLevel13 + "dump\nclick PlayOn\nwait 2\ndump\n");
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0]["page"], "GameOver");
    EXPECT_EQ(won[0]["storiesFinished"]["shown"], true);
    EXPECT_EQ(won[0]["settings"]["STORIES_FINISHED_SHOWN"], 1);
    EXPECT_EQ(won[0]["settings"]["LEVELS_KEY"], 14);
    EXPECT_EQ(won[0]["settings"]["SOLVED_LEVELS"], 0x1FFF);
    // Playing on: a random one of the thirteen, the stored level unchanged.
    EXPECT_EQ(won[1]["page"], "GamePlay");
    EXPECT_EQ(won[1]["storiesFinished"]["shown"], false);
    EXPECT_EQ(won[1]["settings"]["LEVELS_KEY"], 14);
    const std::string level = won[1]["level"].value("name", "");
    EXPECT_EQ(level.rfind("Level", 0), 0u) << level;

    // Level 13 won again from its card: the page does not come back.
    nlohmann::json stored = StoredSettings(data);
    stored["menu"] = 1;
    std::ofstream(data / "settings.json") << stored.dump();
    const auto again = PlayDumps(data, std::string("wait 1\n") + kOpenSelection + "click Level13\nwait 2\n" + kWinLevel13 + "dump\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["page"], "GameOver");
    EXPECT_EQ(again[0]["storiesFinished"]["shown"], false);
    EXPECT_EQ(again[0]["settings"]["LEVELS_KEY"], 14);
    std::filesystem::remove_all(data);
}

TEST(LevelSelectionFlowTest, TheBackKeyOrItsCloseButtonLeaveTheStoriesPageForTheGameOverPage) {
    for (const char* leave : {"key Escape\n", "click CloseStories\n"}) {
        SCOPED_TRACE(leave);
        const auto data = DataWith("sf_select_finished_back", R"({"LEVELS_KEY": 13, "menu": 0})");
        const auto dumps = PlayDumps(data, std::string("frames 3\n") + kWinLevel13 + "dump\n" + leave + "wait 0.5\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["storiesFinished"]["shown"], true);
        EXPECT_EQ(dumps[1]["storiesFinished"]["shown"], false);
        EXPECT_EQ(dumps[1]["page"], "GameOver");
        EXPECT_EQ(dumps[1]["popup"]["shown"], false);
        EXPECT_EQ(dumps[1]["sceneLoads"], dumps[0]["sceneLoads"]);
        std::filesystem::remove_all(data);
    }
}

}  // namespace
