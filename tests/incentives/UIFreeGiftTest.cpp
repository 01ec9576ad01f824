/*
 * Checks the free-gift button at two levels: the countdown text alone, and the whole component on
 * a small panel built by hand. The fixture puts a variable in place of the application clock, so a
 * test moves time by assigning to `now` and running a frame, after which button, face, icon and
 * caption have to agree. A press reaches the display through stored state, the time under
 * "DAILY_OFFER_TIME" and the first-time flag, which the incentive service's static functions
 * write. The panel stays off until its fields are filled, because the component starts working
 * when it is switched on.
 */
#include "incentives/UIFreeGift.h"

#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "LocalTime.h"
#include "incentives/IncentiveService.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using game::UIFreeGift;
using testsupport::kHour;

TEST(UIFreeGiftText, HoursShowAsHoursAndMinutesTheLastHourAsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* time;
    };
    // Exactly an hour still reads as hours (3600 gives 1:00), and one second less switches to
    // minutes and seconds (3599 gives 59:59). Above that the seconds are cut, not rounded: 5 h 9
    // min 59 s reads 5:09. A negative wait is held at 0:00, and hours do not wrap at a day, so 30
    // h 1 min reads 30:01.
    for (const Case& c : {Case{6 * 3600, "6:00"}, Case{6 * 3600 - 1, "5:59"}, Case{5 * 3600 + 9 * 60 + 59, "5:09"},
                          Case{3600, "1:00"}, Case{3599, "59:59"}, Case{65, "1:05"}, Case{9, "0:09"}, Case{0, "0:00"},
                          Case{-5, "0:00"}, Case{30 * 3600 + 60, "30:01"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIFreeGift::NextGiftText(c.seconds), std::string("NEXT GIFT IN\n") + c.time);
    }
}

// The settings panel's gift: a button with a face and an icon, a caption, the incentive service and
// a clock the test moves.
class UIFreeGiftTest : public ::testing::Test {
protected:
    UIFreeGiftTest() {
        // The lambda reads `now` through `this` at each call, so a later assignment moves the
        // clock. `now` already has its value here, as member initialisers run before the
        // constructor body.
        engine.GetApplication().SetClock([this] { return now; });
        platform::Scene& scene = engine.GetScene();
        scene.CreateObject("Incentives").AddComponent<game::IncentiveService>();
        // Off while it is put together, as a loaded scene has its fields in place before it starts.
        platform::GameObject& panel = scene.CreateObject("Panel");
        panel.SetActive(false);
        panel.AddComponent<platform::RectTransform>();
        platform::GameObject& buttonObject = scene.CreateObject("FreeGift", &panel);
        buttonObject.AddComponent<platform::RectTransform>();
        face = &buttonObject.AddComponent<platform::Image>();
        face->sprite = {"art/ui/button_round_green.svg"};
        button = &buttonObject.AddComponent<platform::Button>();
        platform::GameObject& iconObject = scene.CreateObject("Icon", &buttonObject);
        iconObject.AddComponent<platform::RectTransform>();
        icon = &iconObject.AddComponent<platform::Image>();
        platform::GameObject& captionObject = scene.CreateObject("Caption", &panel);
        captionObject.AddComponent<platform::RectTransform>();
        caption = &captionObject.AddComponent<platform::Text>();
        // ExpectAvailable looks for this same text when a later gift falls due, so the component
        // has to bring it back after a countdown has overwritten it.
        caption->text = "FREE GIFT";
        gift = &panel.AddComponent<UIFreeGift>();
        gift->giftButton = button->Self<platform::Button>();
        gift->icon = icon->Self<platform::Image>();
        gift->caption = caption->Self<platform::Text>();
        gift->greyedSprite = {"art/ui/button_round_grey.svg"};
        panel.SetActive(true);
    }
    // The gift pressed and taken now, as the free-gift handler records it.
    void Take() {
        // The press goes through the button and its handler, which stores the time from the moved
        // clock. Nothing on screen is looked at here: callers run a frame before they check the
        // display.
        button->onClick = [] {
            game::IncentiveService::SaveCurrentTime("DAILY_OFFER_TIME");
            game::IncentiveService::SetFlagToFirstTimeOffer();
        };
        button->Click();
    }
    // The face must be swapped and the icon see-through exactly when the button cannot be pressed.
    // While a gift is not due the caption depends on the time left, so the caller checks it.
    void ExpectAvailable(bool available) {
        EXPECT_EQ(gift->IsAvailable(), available);
        EXPECT_EQ(button->interactable, available);
        EXPECT_EQ(face->sprite.path, available ? "art/ui/button_round_green.svg" : "art/ui/button_round_grey.svg");
        EXPECT_EQ(icon->color.a < 1.0f, !available);
        if (available) {
            EXPECT_EQ(caption->text, "FREE GIFT");
        }
    }

    testsupport::CleanStatics statics;
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessOptions()};
    std::time_t start = testsupport::LocalMoment(2024, 3, 5, 7, 8, 9);
    // Copied from `start`, which must therefore be declared first; the tests reckon their times
    // from `start`.
    std::time_t now = start;
    platform::Image* face = nullptr;
    platform::Image* icon = nullptr;
    platform::Button* button = nullptr;
    platform::Text* caption = nullptr;
    UIFreeGift* gift = nullptr;
};

TEST_F(UIFreeGiftTest, AFirstRunOffersTheFirstTimeGiftWithoutStartingTheDailyWait) {
    engine.RunFrame();
    ExpectAvailable(true);
    // A key here would mean that merely showing the gift had stored a time, from which a wait
    // would then be counted.
    EXPECT_FALSE(engine.GetSettings().HasKey("DAILY_OFFER_TIME"));
}

TEST_F(UIFreeGiftTest, ATakenGiftGreysTheButtonAndCountsDownLiveUntilTheNextIsDue) {
    engine.RunFrame();
    ExpectAvailable(true);
    Take();
    engine.RunFrame();  // greyed in the frame of the press, though the clock has not moved
    ExpectAvailable(false);
    EXPECT_EQ(caption->text, "NEXT GIFT IN\n6:00");
    struct Case {
        std::time_t after;
        const char* text;  // nullptr: available again
    };
    // The offsets count from the moment of taking, and `now` is set from `start` each time, so
    // they do not add up. After an hour and 30 s, 4:59:30 is left and reads 4:59. The gift is due
    // at exactly six hours, not a second later.
    for (const Case& c : {Case{1, "NEXT GIFT IN\n5:59"}, Case{kHour + 30, "NEXT GIFT IN\n4:59"},
                          Case{5 * kHour, "NEXT GIFT IN\n1:00"}, Case{5 * kHour + 1, "NEXT GIFT IN\n59:59"},
                          Case{6 * kHour - 1, "NEXT GIFT IN\n0:01"}, Case{6 * kHour, nullptr}}) {
        SCOPED_TRACE(c.after);
        now = start + c.after;
        engine.RunFrame();
        ExpectAvailable(c.text == nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(caption->text, c.text);
        }
    }
    // Taken again: greyed for six hours more.
    Take();
    // The loop left `now` six hours after `start`, so a full 6:00 shows that the new wait runs
    // from the second taking and not from the first.
    engine.RunFrame();
    ExpectAvailable(false);
    EXPECT_EQ(caption->text, "NEXT GIFT IN\n6:00");
    // Stored from elsewhere while the panel is off: right as soon as it is switched on again.
    gift->Object().SetActive(false);
    // A moment in the year 2000 is far more than six hours back, so the gift is due. No frame runs
    // after the switch-on below, so the display has to be brought up to date during the switch-on
    // itself.
    engine.GetSettings().SetString("DAILY_OFFER_TIME", "2000_1_1_0_0_0");
    gift->Object().SetActive(true);
    ExpectAvailable(true);
}

TEST_F(UIFreeGiftTest, WithoutTheIncentiveServiceTheGiftShowsGreyedAndSaysSoOnce) {
    // Destroyed at once, so the service is already gone when the panel is switched on again in the
    // next lines.
    engine.GetScene().DestroyImmediate(*engine.GetScene().Find("Incentives"));
    gift->Object().SetActive(false);
    gift->Object().SetActive(true);
    // Three frames with a changed second each give the component the chance to repeat its message;
    // the count of one at the end covers the whole test.
    for (int second = 1; second <= 3; ++second) {
        now = start + second;
        engine.RunFrame();
    }
    EXPECT_FALSE(gift->IsAvailable());
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(caption->text, "FREE GIFT");
    EXPECT_EQ(log.Count("UIFreeGift: there is no incentive service; the gift shows as not due"), 1);
}

}  // namespace
