/*
 * Plays the shop, the mystery box and the video offer through scripts and checks coins, ownership
 * and selection in the dumped state. Most tests go through PlayShop, which seeds a folder, expects
 * a clean exit, deletes the folder and returns the dumps. Tests that restart the game on the same
 * folder, or that expect the script to fail, call PlayScript themselves. Items are named char or
 * stick plus a number, and the two groups keep separate selections in the settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "toolkit/CMath.h"

namespace {

using namespace testsupport;

// Put in front of most scripts here. The last wait lets the page settle, so that later swipes and
// clicks meet cards at rest.
const char* kOpenShop = "wait 1\nclick Shop\nwait 1.5\n";

// Plays `script` from a data folder holding `settings`; the dumps it printed, in order.
std::vector<nlohmann::json> PlayShop(const std::string& name, const std::string& settings, const std::string& script) {
    const auto data = DataWith(name, settings);
    const RunResult run = PlayScript(data, script);
    // A non-fatal check, since the fatal ASSERT macros need a function that returns void. After a
    // failed run the caller still gets whatever dumps were printed and stops on their count.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::filesystem::remove_all(data);
    return Dumps(run.output);
}

TEST(ShopFlowTest, TheShopOpensFromTheMenuCentredOnEachGroupsStoredSelection) {
    struct Case {
        const char* name;
        const char* settings;
        const char* centredBuddy;
        const char* centredPointer;
    };
    // A stored selection counts only when it is a string naming an existing item. An unknown name
    // or a number falls back to the first card of its group, and the shop still opens.
    const Case cases[] = {
        {"a first run: both lists at their start", "{}", "char0", "stick0"},
        {"the fourth buddy and the third pointer stored",
         R"({"char3": 1, "selected_player": "char3", "stick2": 1, "selected_stick": "stick2"})", "char3", "stick2"},
        {"a stored selection naming no item", R"({"selected_player": "char99", "selected_stick": "wand"})", "char0",
         "stick0"},
        {"a stored selection that is a number", R"({"selected_player": 3, "selected_stick": 2.5})", "char0", "stick0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dumps = PlayShop("sf_shop_open", c.settings, std::string(kOpenShop) + "dump\n");
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["page"], "Shop");
        EXPECT_EQ(dumps[0]["shop"]["selected_player"]["centred"], c.centredBuddy);
        EXPECT_EQ(dumps[0]["shop"]["selected_stick"]["centred"], c.centredPointer);
        // Eight buddies, char0 to char7, and six pointers, stick0 to stick5.
        EXPECT_EQ(dumps[0]["shop"]["cards"].size(), 14u);
    }
}

TEST(ShopFlowTest, ScrollingSelectsOnlyOwnedCards) {
    // Two cards to the left: the third buddy, owned; one more: the fourth, not owned.
    const auto dumps = PlayShop("sf_shop_scroll", R"({"char2": 1, "VIRTUAL_CURRENCY": 500})",
                                std::string(kOpenShop) + "swipe Buddies -700 0\nwait 1\ndump\nswipe Buddies -350 0\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["shop"]["selected_player"], (nlohmann::json{{"selected", "char2"}, {"centred", "char2"}}));
    EXPECT_EQ(dumps[0]["settings"]["selected_player"], "char2");
    // The list rests on the locked card while the selection stays on the last owned one, so being
    // centred and being selected are separate states.
    EXPECT_EQ(dumps[1]["shop"]["selected_player"], (nlohmann::json{{"selected", "char2"}, {"centred", "char3"}}));
    EXPECT_EQ(dumps[1]["settings"], dumps[0]["settings"]);  // nothing bought, nothing stored
    EXPECT_EQ(dumps[1]["shop"]["cards"]["char3"]["locked"], true);
}

TEST(ShopFlowTest, ASwipeOfAnyLengthComesToRestOnACard) {
    // The lengths avoid whole multiples of 350: less than half a card, exactly half, and one and a
    // half. 400 pulls to the right from the first card, and -2600 goes far beyond the last of the
    // six.
    for (const char* swipe : {"-120 0", "-175 0", "-530 0", "-1000 0", "400 0", "-2600 0"}) {
        SCOPED_TRACE(swipe);
        const auto dumps = PlayShop("sf_shop_fling", "{}", std::string(kOpenShop) + "swipe Pointers " + swipe + "\nwait 1.5\ndump\n");
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_TRUE(dumps[0]["shop"]["selected_stick"]["centred"].is_string());
    }
}

TEST(ShopFlowTest, PressingALockedCardBuysItWhenTheCoinsCoverIt) {
    struct Case {
        const char* name;
        int coins;
        bool bought;
    };
    // The price is 100, so the cases sit on the limit, one below it and well above it. They leave
    // 0, 99 and 1150 coins.
    for (const Case& c : {Case{"exactly the price", 100, true}, Case{"one coin short", 99, false}, Case{"plenty", 1250, true}}) {
        SCOPED_TRACE(c.name);
        const auto dumps = PlayShop("sf_shop_buy", "{\"VIRTUAL_CURRENCY\": " + std::to_string(c.coins) + "}",
                                    std::string(kOpenShop) + "click char5\nframes 1\ndump\n");
        ASSERT_EQ(dumps.size(), 1u);
        const nlohmann::json& shop = dumps[0]["shop"];
        const int left = c.bought ? c.coins - 100 : c.coins;
        EXPECT_EQ(shop["balance"], left);
        EXPECT_EQ(shop["counter"], game::CMath::FormatNumberWithK(left));  // the counter follows in the same frame
        EXPECT_EQ(shop["cards"]["char5"]["locked"], !c.bought);
        EXPECT_EQ(shop["cards"]["char5"]["ribbon"], c.bought);
        // The ribbon marks the selected card. Buying moves it from char0 to the new card, and a
        // refused purchase leaves it where it was.
        EXPECT_EQ(shop["cards"]["char0"]["ribbon"], !c.bought);
        EXPECT_EQ(shop["selected_player"]["selected"], c.bought ? "char5" : "char0");
        // A press that the coins do not cover opens the coin box in place of buying; a successful
        // one opens no box.
        EXPECT_EQ(dumps[0]["incentive"]["box"], c.bought ? "" : "coin");
        EXPECT_EQ(shop["spinner"], false);
    }
}

TEST(ShopFlowTest, LeavingTheShopReloadsTheSceneOnTheMenu) {
    for (const char* leave : {"click CloseShop", "key Escape"}) {
        SCOPED_TRACE(leave);
        const auto dumps = PlayShop("sf_shop_leave", "{}", std::string(kOpenShop) + "dump\n" + leave + "\nwait 2\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[1]["page"], "Menu");
        EXPECT_EQ(dumps[1]["sceneLoads"], dumps[0]["sceneLoads"].get<int>() + 1);
        // The cards are part of the dump only while the shop is open, so their absence shows that
        // the page was really closed.
        EXPECT_FALSE(dumps[1]["shop"].contains("cards"));
    }
}

TEST(ShopFlowTest, TheBackKeyClosesTheCoinBoxBeforeItLeavesTheShop) {
    // The click on a locked card brings up the coin box. The first Escape must close only that,
    // and the second, sent once the box is gone, leaves the page.
    const auto dumps = PlayShop("sf_shop_back", "{}",
                                std::string(kOpenShop) + "click char1\nwait 0.5\nkey Escape\nwait 1\ndump\nkey Escape\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["page"], "Shop");
    EXPECT_EQ(dumps[0]["incentive"]["shown"], false);
    EXPECT_EQ(dumps[1]["page"], "Menu");
}

TEST(ShopFlowTest, OnlyItemsStoredAsExactlyOneAreOwned) {
    // A one written as text or as 1.0 (hand edits) is still a one; a boolean is dropped from the file
    // without costing the rest.
    const auto dumps = PlayShop(
        "sf_shop_stored",
        R"({"char1": "1", "char2": 2147483647, "char3": -2147483648, "char4": 2, "char5": -1, "stick1": "yes", "stick2": 1,)"
        R"( "stick3": 1.0, "char6": true, "char7": "2"})",
        std::string(kOpenShop) + "dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The first item of each group is owned with nothing stored for it. Of the stored values only
    // the ones equal to 1 count, so 2, -1 and both ends of the 32-bit range leave their cards
    // locked.
    EXPECT_EQ(dumps[0]["shop"]["owned"], (nlohmann::json{"char0", "char1", "stick0", "stick2", "stick3"}));
    for (const char* id : {"char2", "char3", "char4", "char5", "char6", "char7", "stick1"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(dumps[0]["shop"]["cards"][id]["locked"], true);
    }
    for (const char* id : {"char1", "stick2", "stick3"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(dumps[0]["shop"]["cards"][id]["locked"], false);
    }
}

TEST(ShopFlowTest, WhatIsBoughtIsStillOwnedAfterARestart) {
    const auto data = DataWith("sf_shop_keep", R"({"VIRTUAL_CURRENCY": 250})");
    // Both runs use the same folder, so PlayShop, which deletes it after one run, would not do.
    // The script ends with quit, and the second process knows only what the first one stored.
    const RunResult first = PlayScript(data, std::string(kOpenShop) + "click char6\nwait 0.5\nclick stick3\nwait 0.5\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const RunResult second = PlayScript(data, std::string(kOpenShop) + "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto dumps = Dumps(second.output);
    ASSERT_EQ(dumps.size(), 1u);
    const nlohmann::json& shop = dumps[0]["shop"];
    EXPECT_EQ(shop["owned"], (nlohmann::json{"char0", "char6", "stick0", "stick3"}));
    // Two items at 100 each out of 250 coins.
    EXPECT_EQ(shop["balance"], 50);
    // Buying also selects, and the selection is stored, so each list opens on its new item after
    // the restart.
    EXPECT_EQ(shop["selected_player"]["centred"], "char6");
    EXPECT_EQ(shop["selected_stick"]["centred"], "stick3");
    std::filesystem::remove_all(data);
}

TEST(ShopFlowTest, TheFreeGiftShowsOnTheMenusCounterInTheSameFrame) {
    // No frame is requested between the click and the dump, so a counter that caught up only later
    // would still show the old amount.
    const auto dumps = PlayShop("sf_shop_gift", R"({"VIRTUAL_CURRENCY": 10})",
                                "wait 1\nclick Settings\nwait 0.5\nclick FreeGift\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["shop"]["balance"], 35);
    EXPECT_EQ(dumps[0]["shop"]["counter"], "35");
}

}  // namespace

namespace {

using namespace testsupport;

TEST(ShopFlowTest, APurchaseShowsAtOnceOnTheMenuAndInTheNextDrag) {
    // 200 coins pay for exactly one buddy and one pointer. The second dump is taken between the
    // move and the release, while the drag is still going on and its pointer can be seen.
    const auto dumps = PlayShop("sf_shop_visible", R"({"VIRTUAL_CURRENCY": 200})",
                                std::string(kOpenShop) +
                                    "click char4\nframes 1\nclick stick3\nframes 1\nclick CloseShop\nwait 2\ndump\n"
                                    "click Play\nframes 3\npress 410 1730\nframes 2\nmove 600 1300\nframes 2\ndump\nrelease 600 1300\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["page"], "Menu");
    EXPECT_EQ(dumps[0]["buddy"], (nlohmann::json{{"id", "char4"}, {"pose", "idle"}}));
    EXPECT_EQ(dumps[1]["page"], "GamePlay");
    EXPECT_EQ(dumps[1]["stick"]["shown"], true);
    EXPECT_EQ(dumps[1]["stick"]["id"], "stick3");
}

}  // namespace

namespace {

using namespace testsupport;

// Goes one page further than kOpenShop. MysteryBox can be clicked only with enough coins and
// something left to own, so the settings must provide both.
const char* kOpenGiftBox = "wait 1\nclick Shop\nwait 1.5\nclick MysteryBox\nwait 1\n";

TEST(ShopFlowTest, TheMysteryBoxBuysARandomItemNotOwnedAndLeavingPicksIt) {
    const auto dumps = PlayShop("sf_shop_gift_box", R"({"VIRTUAL_CURRENCY": 130})",
                                std::string(kOpenGiftBox) + "dump\nclick UIGiftBox\nframes 2\nclick UIGiftBox\nkey Escape\n"
                                                            "wait 2\ndump\nkey Escape\nwait 1.5\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["page"], "GiftBox");
    EXPECT_EQ(dumps[0]["giftBox"]["opening"], false);
    EXPECT_EQ(dumps[0]["shop"]["balance"], 130);
    // A second tap and the back key while it opened were ignored: one item, 100 coins.
    const nlohmann::json& opened = dumps[1];
    EXPECT_EQ(opened["page"], "GiftBox");
    EXPECT_EQ(opened["giftBox"]["finished"], true);
    // Asserted and not merely expected, because the conversion to std::string on the next line
    // throws when the value is not a string.
    ASSERT_TRUE(opened["giftBox"]["awarded"].is_string());
    const std::string item = opened["giftBox"]["awarded"];
    EXPECT_EQ(opened["shop"]["balance"], 30);
    // char0 and stick0 from the start, plus the one item from the box.
    EXPECT_EQ(opened["shop"]["owned"].size(), 3u);
    EXPECT_TRUE(std::find(opened["shop"]["owned"].begin(), opened["shop"]["owned"].end(), item) != opened["shop"]["owned"].end());
    // Back (the key is the page's back button) returns to the shop with the item picked.
    const nlohmann::json& back = dumps[2];
    EXPECT_EQ(back["page"], "Shop");
    // The award is random, so the group to check comes from its name: char4 belongs to
    // selected_player and stick2 to selected_stick.
    const std::string group = item.rfind("char", 0) == 0 ? "selected_player" : "selected_stick";
    EXPECT_EQ(back["shop"][group]["selected"], item);
    EXPECT_EQ(back["shop"][group]["centred"], item);
    EXPECT_EQ(back["shop"]["cards"][item]["ribbon"], true);
}

TEST(ShopFlowTest, TheMysteryBoxButtonShowsOnlyWhenItCanHoldSomething) {
    // Lists every item that is not owned from the start, char1 to char7 and stick1 to stick5,
    // which leaves the box nothing to give. The 500 coins make sure that money is not the reason
    // why the button is hidden.
    std::string everything = R"({"VIRTUAL_CURRENCY": 500)";
    for (int i = 1; i < 8; ++i) everything += ", \"char" + std::to_string(i) + "\": 1";
    for (int i = 1; i < 6; ++i) everything += ", \"stick" + std::to_string(i) + "\": 1";
    everything += "}";
    struct Case {
        const char* name;
        std::string settings;
        bool shown;
    };
    const Case cases[] = {
        {"100 coins and items to own", R"({"VIRTUAL_CURRENCY": 100})", true},
        {"99 coins", R"({"VIRTUAL_CURRENCY": 99})", false},
        {"everything owned", everything, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = DataWith("sf_shop_mystery", c.settings);
        const RunResult run = PlayScript(data, "wait 1\nclick Shop\nwait 1.5\nclick MysteryBox\nwait 1\ndump\n");
        std::filesystem::remove_all(data);
        // A click on a button that is not active makes the run exit with an error, so the exit
        // code tells whether the button was there. The message checked below makes sure that the
        // run failed for that reason and no other.
        EXPECT_EQ(run.exitCode == 0, c.shown) << run.output;
        if (!c.shown) {
            EXPECT_NE(run.output.find("no active button named \"MysteryBox\""), std::string::npos) << run.output;
        }
    }
}

TEST(ShopFlowTest, TheVideoOfferFromTheCoinBoxPaysFiftyCoinsOnceWhenSkippedOrOver) {
    struct Case {
        const char* name;
        const char* watch;
    };
    // Skipping is not yet offered one second into the video but is by the fourth, through the
    // button or the back key. The last case waits past the full length.
    const Case cases[] = {
        {"skipped at 4 s", "wait 4\nclick Skip\nwait 0.5\n"},
        {"the back key at 4 s", "wait 4\nkey Escape\nwait 0.5\n"},
        {"watched to the end", "wait 8.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The coin box is opened, closed with Escape and opened again before the video starts, so
        // one payment at the end also shows that reopening does not double the reward.
        const auto dumps = PlayShop("sf_shop_video", R"({"VIRTUAL_CURRENCY": 20})",
                                    std::string(kOpenShop) + "click char1\nwait 0.5\nkey Escape\nwait 1\nclick char1\nwait 0.5\n"
                                                             "click WatchVideo\nwait 1\ndump\nkey Escape\n" + c.watch +
                                                             "dump\nwait 9\ndump\n");
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_EQ(dumps[0]["videoOffer"]["shown"], true);
        EXPECT_EQ(dumps[0]["videoOffer"]["skip"], false);
        EXPECT_EQ(dumps[0]["incentive"]["shown"], false) << "the coin box closed for the video";
        EXPECT_EQ(dumps[0]["shop"]["balance"], 20) << "the back key before skipping is offered does nothing";
        EXPECT_EQ(dumps[1]["videoOffer"]["shown"], false);
        EXPECT_EQ(dumps[1]["shop"]["balance"], 70);
        EXPECT_EQ(dumps[1]["shop"]["counter"], "70");
        EXPECT_EQ(dumps[1]["incentive"]["details"], "50 COINS!");
        // The nine seconds before this dump are longer than the whole video, so a skipped one that
        // ran on unseen and paid at its end would show 120 here.
        EXPECT_EQ(dumps[2]["shop"]["balance"], 70) << "paid once";
        EXPECT_EQ(dumps[2]["page"], "Shop");
    }
}

}  // namespace
