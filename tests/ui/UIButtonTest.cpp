/*
 * Sends button messages by name to a single handler component and checks what they leave behind:
 * stored settings, static flags, active objects and log lines. Services such as the incentive
 * service, the level controller or the toast are absent at first and added by the tests that need
 * them, so a handler is often checked both without its partner and with it. The clock and the URL
 * opener are replaced with local functions, which keeps time under the test's control and opens no
 * browser.
 */
#include <any>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "LocalTime.h"
#include "core/CONSTANT.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "platform/data/AssetLibrary.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIMessage.h"

namespace {

// The button handlers on their own, with no pages or controllers around them.
class UIButtonTest : public ::testing::Test {
protected:
    UIButtonTest() {
        game::RegisterAllComponents(engine.Registry());
        handlers = &engine.GetScene().CreateObject("Buttons").AddComponent<game::UIButton>();
        engine.RunFrame();
    }
    // Goes through the object's message dispatch, as a button press does, so the handler is found
    // by its name. Leaving the argument out sends an empty std::any.
    void Send(const std::string& name, const std::any& argument = {}) { handlers->Object().SendMessage(name, argument); }
    int Stored(const char* key) { return engine.GetSettings().GetInt(key); }

    // Members are built in this order and destroyed in reverse, so the statics guard and the log
    // capture are in place before the engine exists and are still there while it is torn down.
    testsupport::CleanStatics statics;
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessOptions()};
    game::UIButton* handlers = nullptr;
};

TEST_F(UIButtonTest, StartLevelStoresTheLevelThenReplaysAndBadArgumentsAreLogged) {
    struct Case {
        const char* name;
        std::any argument;
        int stored;  // 0: nothing stored
    };
    for (const Case& c : {Case{"number", 7, 7}, Case{"text from a button", std::string("12"), 12},
                          Case{"not a number", std::string("seven"), 0}, Case{"trailing junk", std::string("5x"), 0},
                          Case{"nothing", std::any(), 0}}) {
        SCOPED_TRACE(c.name);
        // Both keys are set to values that a successful start changes, level 0 and menu 1, so a
        // refused argument shows as both left alone. The text must be a number from end to end: 5x
        // is refused and not read as 5.
        engine.GetSettings().SetInt("LEVELS_KEY", 0);
        engine.GetSettings().SetInt("menu", 1);
        log.Clear();
        Send("StartLevel", c.argument);
        EXPECT_EQ(Stored("LEVELS_KEY"), c.stored);
        EXPECT_EQ(Stored("menu"), c.stored != 0 ? 0 : 1);  // the replay that follows goes straight into play
        EXPECT_EQ(log.Contains("UIButton: StartLevel needs a level number"), c.stored == 0);
    }
    Send("Home");
    EXPECT_EQ(Stored("menu"), 1);
    EXPECT_TRUE(log.Contains("UIButton: there is no scene navigation"));
}

TEST_F(UIButtonTest, HintShowsTheArrowsForOneSecondFromTheFirstPress) {
    Send("Hint");
    EXPECT_TRUE(game::GlobalData::arrowOn);
    engine.RunFrames(30);
    Send("Hint");  // a second press does not make it last longer
    // 30 + 29 frames are one short of the 60 that make a second, and the next frame switches the
    // arrows off. Had the second press restarted the time, they would have stayed on until frame
    // 90.
    engine.RunFrames(29);
    EXPECT_TRUE(game::GlobalData::arrowOn);
    engine.RunFrame();
    EXPECT_FALSE(game::GlobalData::arrowOn);
}

TEST_F(UIButtonTest, CoinsArePaidAndTheGiftIsStampedAndPaidAgainOnlyOnceItIsDue) {
    std::time_t now = testsupport::LocalMoment(2024, 3, 5, 7, 8, 9);
    // The clock reads now by reference, so assigning to now later in the test moves the
    // application's time.
    engine.GetApplication().SetClock([&now] { return now; });
    engine.GetSettings().SetInt("VIRTUAL_CURRENCY", 30);
    Send("GiveCoin");
    // A coin press pays 50 and leaves the gift's time stamp unset, so it does not delay the first
    // gift. A gift pays 25, as the balances below show.
    EXPECT_EQ(Stored("VIRTUAL_CURRENCY"), 80);
    EXPECT_FALSE(engine.GetSettings().HasKey("DAILY_OFFER_TIME"));

    // With nothing to tell whether a gift is due, none is paid.
    Send("FreeGift");
    EXPECT_EQ(Stored("VIRTUAL_CURRENCY"), 80);
    EXPECT_TRUE(log.Contains("UIButton: there is no incentive service to tell whether a gift is due; none is paid"));

    engine.GetScene().CreateObject("Incentives").AddComponent<game::IncentiveService>();
    engine.RunFrame();
    Send("FreeGift");  // the first-time gift
    EXPECT_EQ(Stored("VIRTUAL_CURRENCY"), 105);
    EXPECT_EQ(engine.GetSettings().GetString("DAILY_OFFER_TIME"), "2024_3_5_7_8_9");
    EXPECT_EQ(Stored("FIRST_TIME_OFFER"), 1);
    EXPECT_TRUE(log.Contains("UIButton: there is no incentive popup to announce the coins"));

    struct Case {
        std::time_t after;  // since the gift above
        int balance;        // after a press then
    };
    // The wait is six hours from the last gift paid, not from the first. One second short pays
    // nothing; at exactly six hours the balance goes to 130 and the stamp moves along. The press a
    // minute later is therefore refused, and 12 hours and 30 seconds is again more than six hours
    // after the stamp, which gives 155.
    for (const Case& c : {Case{0, 105}, Case{6 * 3600 - 1, 105}, Case{6 * 3600, 130}, Case{6 * 3600 + 60, 130},
                          Case{12 * 3600 + 30, 155}}) {
        SCOPED_TRACE(c.after);
        now = testsupport::LocalMoment(2024, 3, 5, 7, 8, 9) + c.after;
        Send("FreeGift");
        EXPECT_EQ(Stored("VIRTUAL_CURRENCY"), c.balance);
    }
    // The stamp is the time of the last paid press, 7:08:09 plus 12 hours and 30 seconds, with its
    // fields written without leading zeros.
    EXPECT_EQ(engine.GetSettings().GetString("DAILY_OFFER_TIME"), "2024_3_5_19_8_39");
}

TEST_F(UIButtonTest, PlayAgainStartsTheLevelOnTheBoardByItsNumber) {
    for (const char* name : {"Level1", "Level2", "Level3"})
        ASSERT_TRUE(engine.Assets().AddTemplate(nlohmann::json{{"name", name}}, "t.json"));
    platform::GameObject& controllers = engine.GetScene().CreateObject("Controllers");
    game::Controller& registry = controllers.AddComponent<game::Controller>();
    game::LevelController& level = controllers.AddComponent<game::LevelController>();
    // The handler reaches the level controller through this registry, and the templates' order in
    // levels matches the numbers in their names.
    registry.levelController = level.Self<game::LevelController>();
    level.levels = {engine.Assets().FindTemplate("Level1"), engine.Assets().FindTemplate("Level2"),
                    engine.Assets().FindTemplate("Level3")};
    engine.RunFrame();

    // Nothing on the board: nothing is stored.
    engine.GetSettings().SetInt("LEVELS_KEY", 14);
    Send("PlayAgain");
    EXPECT_EQ(Stored("LEVELS_KEY"), 14);
    EXPECT_TRUE(log.Contains("UIButton: no level was played to play again"));

    // Past the last level the board holds a level drawn at random: that one is played again.
    level.currenLevelGO = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Level2"))->Self();
    engine.GetSettings().SetInt("menu", 1);
    Send("PlayAgain");
    EXPECT_EQ(Stored("LEVELS_KEY"), 2);
    EXPECT_EQ(Stored("menu"), 0);
}

TEST_F(UIButtonTest, ShopButtonsReachTheShopAndTheCoinBox) {
    // No page manager: the flag still goes up and the missing manager is one log line.
    Send("Purchase");
    EXPECT_TRUE(game::GlobalData::isInPurchasePage);
    EXPECT_TRUE(log.Contains("UIButton: there is no page manager to open the shop"));

    Send("PurchasePopUp");  // no popup: nothing happens
    platform::GameObject& host = engine.GetScene().CreateObject("IncentivePopup");
    game::IncentivePopUp& popup = host.AddComponent<game::IncentivePopUp>();
    platform::GameObject& coinBox = engine.GetScene().CreateObject("CoinBox", &host);
    coinBox.SetActive(false);
    popup.coinPopUpBox = coinBox.Self();
    engine.RunFrame();
    Send("PurchasePopUp");
    EXPECT_TRUE(coinBox.ActiveSelf());
}

TEST_F(UIButtonTest, LikeOpensTheMakersPageFromTheBuildSettings) {
    std::vector<std::string> opened;
    engine.GetApplication().SetUrlOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    game::CONSTANT::FB_PAGE = "https://pages.example/kestrova";
    Send("Like");
    // FB_PAGE is static, so clearing it does two things: the second press has no page to open, and
    // the address does not reach later tests. The list of opened addresses must still hold just
    // one entry.
    game::CONSTANT::FB_PAGE.clear();
    Send("Like");
    EXPECT_EQ(opened, std::vector<std::string>{"https://pages.example/kestrova"});
    EXPECT_TRUE(log.Contains("UIButton: the build settings name no page to open"));
}

TEST_F(UIButtonTest, LikeWithNoBrowserShowsTheAddressForThreeSeconds) {
    // An opener that returns false stands for a browser that did not start, and that result leads
    // to the message.
    engine.GetApplication().SetUrlOpener([](const std::string&) { return false; });
    game::CONSTANT::FB_PAGE = "https://pages.example/kestrova";
    const std::string message = "Could not open the browser. Visit https://pages.example/kestrova";

    Send("Like");  // no toast in this scene: the message goes to the log
    EXPECT_TRUE(log.Contains("No message panel to show: " + message));

    platform::GameObject& messages = engine.GetScene().CreateObject("Messages");
    game::UIMessage& ui = messages.AddComponent<game::UIMessage>();
    platform::GameObject& toast = engine.GetScene().CreateObject("Toast", &messages);
    toast.AddComponent<platform::RectTransform>();
    platform::Text& text = toast.AddComponent<platform::Text>();
    toast.SetActive(false);
    ui.toast = toast.Self();
    engine.RunFrame();
    Send("Like");
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_EQ(text.text, message);
    // 180 frames are the full 3 s and the toast is still up at their end. It lasts one frame more,
    // so two further frames are enough to see it gone.
    engine.RunFrames(180);
    EXPECT_TRUE(toast.ActiveSelf());
    engine.RunFrames(2);
    EXPECT_FALSE(toast.ActiveSelf());

    // A browser that opens: no message.
    engine.GetApplication().SetUrlOpener([](const std::string&) { return true; });
    Send("Like");
    EXPECT_FALSE(toast.ActiveSelf());
    game::CONSTANT::FB_PAGE.clear();
}

TEST_F(UIButtonTest, DeactiveButtonSwitchesOffTheObjectAtThePathItIsGiven) {
    platform::GameObject& panel = engine.GetScene().CreateObject("Panel");
    platform::GameObject& inner = engine.GetScene().CreateObject("Inner", &panel);
    Send("DeactiveButton", std::string("Panel/Inner"));
    EXPECT_FALSE(inner.ActiveSelf());
    // Both message names take a path from the scene's root and switch that object off. A path that
    // leads nowhere changes nothing and is logged.
    Send("DisableButton", std::string("Panel"));
    EXPECT_FALSE(panel.ActiveSelf());
    Send("DeactiveButton", std::string("Nowhere"));
    EXPECT_TRUE(log.Contains("UIButton: DeactiveButton needs the path of an object in the scene"));
}

}  // namespace
