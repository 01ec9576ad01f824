/*
 * Drives the whole game with small text scripts and checks the JSON states that the game dumps
 * along the way. Each test seeds its own data folder with a settings object, runs a script against
 * it and gets the dumps back in script order, so an expectation picks its moment by index. The
 * number of dumps is asserted before any indexing, because a run that stops early leaves the list
 * short. Settings carry over between scene loads, so many checks pair the page on screen with what
 * was stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

// Compares each entry of the dump's sound list with the name and stops at the first match, so an
// empty list gives false. The dump is const, so the sounds key has to exist: the const operator[]
// of nlohmann::json does not insert a missing one.
bool Sounds(const nlohmann::json& dump, const char* name) {
    for (const auto& s : dump["sounds"])
        if (s == name) return true;
    return false;
}


TEST(MenuFlowTest, PlayWinReplayGoesStraightIntoLevelTwoAndHomeBackToTheMenu) {
    const auto data = DataWith("sf_menu_flow", "{}");
    const auto dumps = PlayDumps(data, std::string("wait 1\ndump\nclick Play\nframes 3\ndump\n") + kWinLevel1 +
                                      "dump\nclick Replay\nwait 2\ndump\nclick Home\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[0]["page"], "Menu");
    EXPECT_EQ(dumps[1]["page"], "GamePlay");
    EXPECT_EQ(dumps[1]["level"]["name"], "Level1");
    EXPECT_EQ(dumps[2]["page"], "GameOver");
    // The winning run moved the game on, so the Replay button leads to Level2 and not back to
    // Level1.
    EXPECT_EQ(dumps[3]["page"], "GamePlay");
    EXPECT_EQ(dumps[3]["level"]["name"], "Level2");
    // A stored menu of 0 makes the loaded scene open in play, which is how other tests here start
    // inside a level; going Home sets it back to 1.
    EXPECT_EQ(dumps[3]["settings"]["menu"], 0);
    EXPECT_EQ(dumps[4]["page"], "Menu");
    EXPECT_EQ(dumps[4]["settings"]["menu"], 1);
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, ALevelChosenFromTheSelectionIsStoredAndPlayed) {
    const auto data = DataWith("sf_menu_levels", "{}");
    const auto dumps = PlayDumps(data, "wait 1\nclick LevelSelect\nwait 0.2\nclick Level5\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The key holds the level's number, 5 for Level5, and the scene reads it when it plays.
    // Checking both the store and the level name catches a choice that is saved but not played, or
    // the reverse.
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 5);
    EXPECT_EQ(dumps[0]["settings"]["menu"], 0);
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    EXPECT_EQ(dumps[0]["level"]["name"], "Level5");
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheBackKeyOnTheMenuAsksBeforeQuittingAndASecondPressCloses) {
    const auto data = DataWith("sf_menu_back", "{}");
    // The first Escape opens the question and the second one closes it. Each wait gives the popup
    // time to finish moving before the dump.
    const auto dumps = PlayDumps(data, "wait 1\nkey Escape\nwait 0.3\ndump\nkey Escape\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    // The popup is compared as one whole object, so a changed text, an additional field or a
    // missing one fails too.
    EXPECT_EQ(dumps[0]["popup"],
              (nlohmann::json{{"shown", true}, {"open", true}, {"details", "ARE YOU SURE YOU WANT TO EXIT??"},
                              {"submit", "YES"}, {"cancel", "NO"}}));
    EXPECT_EQ(dumps[1]["popup"]["shown"], false);
    // That this dump exists at all shows that the second press did not quit the game.
    EXPECT_EQ(dumps[1]["page"], "Menu");
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, YesQuitsOnceTheQuestionHasClosed) {
    const auto data = DataWith("sf_menu_quit", "{}");
    RunResult run;
    // The quit comes 0.4 s after the click: the first dump is taken, the later ones never are.
    const auto dumps = PlayDumps(data, "wait 1\nkey Escape\nwait 0.3\nclick PopupSubmit\nwait 0.3\ndump\nwait 1\ndump\ndump\n", &run);
    // One dump means the process ended during the following one-second wait. The run's output is
    // attached because a wrong count says little about what happened.
    ASSERT_EQ(dumps.size(), 1u) << run.output;
    EXPECT_EQ(dumps[0]["popup"]["shown"], true);
    // The settings are read from the folder after the process has ended, so this has to come
    // before the folder is removed. The default of -1 turns a missing key into a failed
    // comparison.
    EXPECT_EQ(StoredSettings(data).value("menu", -1), 1);  // what the game stores on quitting
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheBackKeyDoesNothingInPlayAndOnTheGameOverPage) {
    // With menu at 0 and level 1 stored the game opens straight in Level1, so the script needs no
    // click on Play.
    const auto data = DataWith("sf_menu_back_play", R"({"menu": 0, "LEVELS_KEY": 1})");
    const auto dumps = PlayDumps(data, std::string("frames 3\nkey Escape\nwait 0.5\ndump\n") + kWinLevel1 +
                                      "key Escape\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["page"], "GamePlay");
    EXPECT_EQ(dumps[0]["popup"]["shown"], false);
    EXPECT_EQ(dumps[1]["page"], "GameOver");
    EXPECT_EQ(dumps[1]["popup"]["shown"], false);
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, HomePressedTwiceLoadsTheSceneOnce) {
    const auto data = DataWith("sf_menu_home_twice", R"({"menu": 0, "LEVELS_KEY": 1})");
    // No frame is run between the two clicks, so the second arrives before the first one's scene
    // load can finish.
    const auto dumps = PlayDumps(data, "frames 3\ndump\nclick Home\nclick Home\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    // The count is taken relative to the dump before the clicks, so loads made at start-up do not
    // matter. If each click loaded the scene, the difference would be 2.
    EXPECT_EQ(dumps[1]["sceneLoads"].get<int>(), dumps[0]["sceneLoads"].get<int>() + 1);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    std::filesystem::remove_all(data);
}

// The overlay that hides a reload stays up over the new scene and fades out there; until it is
// gone, presses reach nothing under it.
TEST(MenuFlowTest, TheReloadCoverFadesOutOverTheNewSceneAndHoldsPressesUntilThen) {
    const auto data = DataWith("sf_menu_cover", R"({"menu": 0, "LEVELS_KEY": 1})");
    // The first 60 frames let the start-up cover go, so that the one seen afterwards belongs to
    // Home. The dumps then fall in the fade-in, just after the load, after the blocked press,
    // after the fade-out and after the press that works.
    const auto dumps = PlayDumps(data, "frames 60\nclick Home\nframes 20\ndump\nframes 19\ndump\nclick Play\nframes 15\ndump\n"
                                  "wait 0.5\ndump\nclick Play\nframes 2\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    // Fading in over the gameplay page.
    EXPECT_EQ(dumps[0]["sceneLoads"], 1);
    EXPECT_EQ(dumps[0]["cover"]["shown"], true);
    // The alpha is checked against a range and not an exact value: the dump has to fall in the
    // middle of the fade, while a small shift in timing is allowed.
    EXPECT_GT(dumps[0]["cover"]["alpha"].get<float>(), 0.4f);
    EXPECT_LT(dumps[0]["cover"]["alpha"].get<float>(), 0.7f);
    // Just after the load: the menu is there, under a cover that is almost opaque.
    EXPECT_EQ(dumps[1]["sceneLoads"], 2);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    EXPECT_EQ(dumps[1]["cover"]["shown"], true);
    EXPECT_GT(dumps[1]["cover"]["alpha"].get<float>(), 0.85f);
    EXPECT_EQ(dumps[1]["cover"]["loading"], true);
    // A press on Play 0.1 s after the load lands on the cover.
    EXPECT_EQ(dumps[2]["page"], "Menu");
    EXPECT_EQ(dumps[2]["cover"]["shown"], true);
    // Comparing with the previous dump proves that the cover is on its way out, without fixing the
    // exact speed of the fade.
    EXPECT_LT(dumps[2]["cover"]["alpha"].get<float>(), dumps[1]["cover"]["alpha"].get<float>());
    // 0.6 s after the load the cover is gone and Play plays.
    EXPECT_EQ(dumps[3]["cover"], (nlohmann::json{{"shown", false}, {"alpha", 0.0}, {"loading", false}}));
    EXPECT_EQ(dumps[4]["page"], "GamePlay");
    // Still 2, one load at the start and one for Home: Play opens the level inside the scene that
    // is already loaded.
    EXPECT_EQ(dumps[4]["sceneLoads"], 2);
    std::filesystem::remove_all(data);
}

// Home pressed while the scene's own start-up fade-out still runs: the replay button pressed
// during the change does not start another one.
TEST(MenuFlowTest, AReloadInTheFirstMomentsOfASceneKeepsItsCover) {
    const auto data = DataWith("sf_menu_cover_early", R"({"menu": 0, "LEVELS_KEY": 1})");
    // The button is pressed by screen position and not by name, so the press is sent whatever lies
    // on top at that point. The long wait afterwards leaves time for a second reload to show up in
    // the count.
    const auto dumps = PlayDumps(data, "frames 28\nclick Home\nframes 30\ndump\npress 1000 100\nrelease 1000 100\nframes 1\n"
                                  "wait 1.5\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["cover"]["shown"], true);
    EXPECT_EQ(dumps[0]["cover"]["loading"], true);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    // One load at the start plus the one for Home. A reload begun by the replay button would make
    // it 3.
    EXPECT_EQ(dumps[1]["sceneLoads"], 2);
    EXPECT_EQ(dumps[1]["settings"]["menu"], 1);
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheSoundButtonStoresTheSwitchAndClicksOnlyWhenTurnedOn) {
    const auto data = DataWith("sf_menu_sound", "{}");
    // Each dump comes one frame after its click on Sound, soon enough for a click sound that was
    // started to be in the list. The two clicks take the stored switch from 0 to 1 and back to 0.
    const auto dumps = PlayDumps(data, "wait 1\ndump\nclick Settings\nwait 1\nclick Sound\nframes 1\ndump\nwait 1\nclick Sound\nframes 1\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(Sounds(dumps[0], "gameStartMusic"));
    EXPECT_EQ(dumps[1]["settings"]["isSound"], 1);  // stored inverted: 1 is off
    EXPECT_FALSE(Sounds(dumps[1], "button"));
    // Switching off silences the running music too, and switching on brings it back within the
    // same single frame.
    EXPECT_FALSE(Sounds(dumps[1], "gameStartMusic"));
    EXPECT_EQ(dumps[2]["settings"]["isSound"], 0);
    EXPECT_TRUE(Sounds(dumps[2], "button"));
    EXPECT_TRUE(Sounds(dumps[2], "gameStartMusic"));
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheHintShowsTheArrowsForOneSecond) {
    const auto data = DataWith("sf_menu_hint", R"({"menu": 0, "LEVELS_KEY": 1})");
    // The dumps fall one frame, about 0.9 s and about 1.1 s after the click, so the last two lie
    // on either side of the one-second limit.
    const auto dumps = PlayDumps(data, "frames 3\nclick Hint\nframes 1\ndump\nwait 0.9\ndump\nwait 0.2\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    // The first two dumps are both inside the second, so both picture frames must show both
    // arrows.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dumps[i]["level"]["frames"][0]["arrows"], Arrows(true, true));
        EXPECT_EQ(dumps[i]["level"]["frames"][1]["arrows"], Arrows(true, true));
    }
    EXPECT_EQ(dumps[2]["level"]["frames"][0]["arrows"], Arrows(false, false));
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheFreeGiftPaysAtOnceAndTheCoinButtonPaysAfterItsVideo) {
    const auto data = DataWith("sf_menu_gifts", R"({"VIRTUAL_CURRENCY": 10})");
    // After GiveCoin the dumps fall at about 4, 8.1 and 9.1 seconds: in the middle of the video,
    // just past its end, and a second later to catch a repeated payment.
    const auto dumps = PlayDumps(data, "wait 1\nclick Settings\nwait 1\nclick FreeGift\nwait 0.5\ndump\nclick IncentiveOk\nwait 0.5\ndump\n"
                                  "click GiveCoin\nwait 4\ndump\nwait 4.1\ndump\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    // The 10 seeded coins plus the gift of 25. The coin button later adds 50, which makes 85.
    EXPECT_EQ(dumps[0]["settings"]["VIRTUAL_CURRENCY"], 35);
    EXPECT_EQ(dumps[0]["settings"]["FIRST_TIME_OFFER"], 1);
    const std::string stamp = dumps[0]["settings"].value("DAILY_OFFER_TIME", "");
    // The stamp is year, month, day, hour, minute and second without leading zeros. Month and day
    // cannot be 0 but the other three can, so 2024_3_5_0_8_0 passes and 2024_03_5_0_8_0 does not.
    // A missing stamp becomes an empty string and fails here.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(20\d\d_[1-9]\d?_[1-9]\d?_(0|[1-9]\d?)_(0|[1-9]\d?)_(0|[1-9]\d?))"))) << stamp;
    EXPECT_EQ(dumps[0]["incentive"]["box"], "message");
    EXPECT_EQ(dumps[0]["incentive"]["details"], "25 COINS!");
    EXPECT_EQ(dumps[1]["incentive"]["shown"], false);
    // Halfway through the video: nothing paid yet, skipping offered.
    EXPECT_EQ(dumps[2]["videoOffer"]["shown"], true);
    // About 4 of the 8 seconds have passed, so the share still to play is near one half. The
    // margin of 0.01 absorbs the frames spent around the click.
    EXPECT_NEAR(dumps[2]["videoOffer"]["left"].get<double>(), 0.5, 0.01);
    EXPECT_EQ(dumps[2]["videoOffer"]["skip"], true);
    EXPECT_EQ(dumps[2]["settings"]["VIRTUAL_CURRENCY"], 35);
    EXPECT_TRUE(std::find(dumps[2]["sounds"].begin(), dumps[2]["sounds"].end(), "gameplayBgSoung") != dumps[2]["sounds"].end());
    // The video is over: the panel has gone, 50 coins are paid and announced, the menu music is back.
    EXPECT_EQ(dumps[3]["videoOffer"]["shown"], false);
    EXPECT_EQ(dumps[3]["settings"]["VIRTUAL_CURRENCY"], 85);
    EXPECT_EQ(dumps[3]["incentive"]["details"], "50 COINS!");
    EXPECT_EQ(dumps[3]["shop"]["counter"], "85");
    EXPECT_EQ(dumps[3]["settings"].value("DAILY_OFFER_TIME", ""), stamp);  // the coin button stamps nothing
    EXPECT_EQ(dumps[4]["settings"]["VIRTUAL_CURRENCY"], 85) << "paid once";
    EXPECT_TRUE(std::find(dumps[4]["sounds"].begin(), dumps[4]["sounds"].end(), "gameStartMusic") != dumps[4]["sounds"].end());
    std::filesystem::remove_all(data);
}

TEST(MenuFlowTest, TheCKeyOpensTheCoinBoxAndTheBackKeyClosesIt) {
    const auto data = DataWith("sf_menu_coinbox", "{}");
    // The dump shows both popups because Escape on the bare menu opens the exit question: one
    // press must close the coin box without also reaching the menu behind it.
    const auto dumps = PlayDumps(data, "wait 1\nkey C\nwait 0.5\ndump\nkey Escape\nwait 0.6\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["incentive"]["shown"], true);
    EXPECT_EQ(dumps[0]["incentive"]["open"], true);
    EXPECT_EQ(dumps[0]["incentive"]["box"], "coin");
    EXPECT_EQ(dumps[1]["incentive"]["shown"], false);
    EXPECT_EQ(dumps[1]["popup"]["shown"], false);  // the back key closed the popup, nothing more
    std::filesystem::remove_all(data);
}

// The local time `hoursAgo` hours before now, in the stored stamp's form (2024_3_5_7_8_9).
std::string StampHoursAgo(int hoursAgo) {
    // Subtracts elapsed seconds, so five hours ago is 18000 seconds back even when that crosses
    // midnight or a month's end; the calendar fields are worked out afterwards.
    const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(hoursAgo) * 3600;
    std::tm t{};
    localtime_r(&then, &t);
    // The tm struct counts years from 1900 and months from 0, so a tm_year of 124 and a tm_mon of
    // 2 are written as 2024_3. No field is padded with zeros.
    return std::to_string(t.tm_year + 1900) + "_" + std::to_string(t.tm_mon + 1) + "_" + std::to_string(t.tm_mday) + "_" +
           std::to_string(t.tm_hour) + "_" + std::to_string(t.tm_min) + "_" + std::to_string(t.tm_sec);
}

TEST(MenuFlowTest, TheFreeGiftGreysOnceTakenPaysNothingThenAndIsOfferedAgainAfterSixHours) {
    // A tap where the gift shows on the opened panel (1.3 times its size about the screen's centre):
    // `click` takes only a button that can be pressed now, and a player taps a greyed one anyway.
    const std::string tap = "press 345 928\nframes 1\nrelease 345 928\nframes 1\n";
    // Takes three dumps: before the tap, after the gift has been taken, and after a tap on the
    // greyed button. IncentiveOk closes the message first, so that the second tap has the settings
    // panel in front of it.
    const std::string script = "wait 1\nclick Settings\nwait 1\ndump\n" + tap + "wait 0.5\nclick IncentiveOk\nwait 0.5\ndump\n" +
                               tap + "wait 0.5\ndump\n";
    {
        SCOPED_TRACE("a first run: the first-time gift");
        const auto data = DataWith("sf_menu_gift_first", R"({"VIRTUAL_CURRENCY": 10})");
        const auto dumps = PlayDumps(data, script);
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_EQ(dumps[0]["freeGift"], (nlohmann::json{{"available", true}, {"caption", "FREE GIFT"}}));
        EXPECT_EQ(dumps[1]["settings"]["VIRTUAL_CURRENCY"], 35);
        EXPECT_EQ(dumps[1]["freeGift"]["available"], false);
        // The wall clock runs on between the stamp and the dump, more in a slow (sanitizer) build.
        const std::string caption = dumps[1]["freeGift"].value("caption", "");
        // The caption counts down in hours and minutes. It reads 6:00 at the moment of taking and
        // 5:59 soon after, and the pattern allows anything down to 5:50.
        EXPECT_TRUE(std::regex_match(caption, std::regex("NEXT GIFT IN\n(6:00|5:5\\d)"))) << caption;
        EXPECT_EQ(dumps[2]["settings"]["VIRTUAL_CURRENCY"], 35) << "a press while greyed pays nothing";
        EXPECT_EQ(dumps[2]["incentive"]["shown"], false);
        std::filesystem::remove_all(data);
    }
    {
        SCOPED_TRACE("taken five hours ago: an hour to wait");
        // The raw string ends inside the stamp's opening quote, and the last piece closes the
        // quote and the object. FIRST_TIME_OFFER at 1 marks the first gift as taken, so only the
        // time decides here.
        const auto data = DataWith("sf_menu_gift_wait", R"({"VIRTUAL_CURRENCY": 10, "FIRST_TIME_OFFER": 1, "DAILY_OFFER_TIME": ")" +
                                                            StampHoursAgo(5) + "\"}");
        const auto dumps = PlayDumps(data, "wait 1\nclick Settings\nwait 1\ndump\n" + tap + "wait 0.5\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["freeGift"]["available"], false);
        const std::string caption = dumps[0]["freeGift"].value("caption", "");
        // Six hours less five leaves one. Below a full hour the caption changes to minutes and
        // seconds, so 59:58 is as valid as 1:00.
        EXPECT_TRUE(std::regex_match(caption, std::regex("NEXT GIFT IN\n(1:00|5\\d:\\d\\d)"))) << caption;
        EXPECT_EQ(dumps[1]["settings"]["VIRTUAL_CURRENCY"], 10);
        EXPECT_EQ(dumps[1]["incentive"]["shown"], false);
        std::filesystem::remove_all(data);
    }
    {
        SCOPED_TRACE("taken seven hours ago: the daily gift is due");
        const auto data = DataWith("sf_menu_gift_daily", R"({"VIRTUAL_CURRENCY": 10, "FIRST_TIME_OFFER": 1, "DAILY_OFFER_TIME": ")" +
                                                             StampHoursAgo(7) + "\"}");
        const auto dumps = PlayDumps(data, script);
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_EQ(dumps[0]["freeGift"]["available"], true);
        EXPECT_EQ(dumps[1]["settings"]["VIRTUAL_CURRENCY"], 35);
        EXPECT_EQ(dumps[1]["freeGift"]["available"], false);
        // Taking the daily gift starts a new wait, so the tap that follows adds nothing to the 35
        // coins.
        EXPECT_EQ(dumps[2]["settings"]["VIRTUAL_CURRENCY"], 35);
        std::filesystem::remove_all(data);
    }
}

TEST(MenuFlowTest, PlayAgainReplaysTheLevelJustWonAndADragOffNextLeavesThePage) {
    const auto data = DataWith("sf_menu_play_again", "{}");
    // NEXT ("Replay") is centred at x 540, 320 pixels above the bottom of the 1920-pixel screen.
    const auto dumps = PlayDumps(data, std::string("wait 1\nclick Play\nframes 3\n") + kWinLevel1 +
                                      "press 540 1600\nframes 1\ndump\nmove 540 1100\nframes 2\ndump\nrelease 540 1100\nframes 13\n"
                                      "dump\nclick PlayAgain\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["page"], "GameOver");
    // The win has already stored the next level. PlayAgain therefore has to put 1 back, which the
    // last dump checks.
    EXPECT_EQ(dumps[0]["settings"]["LEVELS_KEY"], 2);
    EXPECT_EQ(dumps[0]["pressed"], (nlohmann::json{{"name", "Replay"}, {"held", true}, {"look", 1.0}}));
    // The pointer is still down but has moved 500 pixels up, off the button, so the button no
    // longer counts as held.
    EXPECT_EQ(dumps[1]["pressed"]["held"], false);
    EXPECT_LT(dumps[1]["pressed"]["look"].get<double>(), 1.0);  // springing back
    // The 13 frames after the release are enough for the button to spring back fully, and then no
    // button is reported as pressed.
    EXPECT_TRUE(dumps[2]["pressed"].is_null());
    EXPECT_EQ(dumps[2]["page"], "GameOver") << "a drag off NEXT clicks nothing";
    EXPECT_EQ(dumps[2]["sceneLoads"], dumps[0]["sceneLoads"]);
    EXPECT_EQ(dumps[3]["page"], "GamePlay");
    EXPECT_EQ(dumps[3]["level"]["name"], "Level1");
    EXPECT_EQ(dumps[3]["settings"]["LEVELS_KEY"], 1);
    EXPECT_EQ(dumps[3]["settings"]["menu"], 0);
    std::filesystem::remove_all(data);
}

}  // namespace
