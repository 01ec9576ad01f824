/*
 * Checks the timed offers, the one-time flags and the star rule against a clock that the tests set
 * by hand. The service keeps its state as text stamps and integers in the settings, so most tests
 * move the clock or write a setting, ask the service, and then read the setting back. Its queries
 * go through the current application and settings, not through the engine that owns the component.
 * That is why one test can put a second engine in place, and another can take both away.
 */
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "LocalTime.h"
#include "incentives/IncentiveComponents.h"
#include "incentives/IncentiveService.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "platform/storage/Settings.h"
#include "score/ScoreManager.h"

namespace {

using game::IncentiveService;
using testsupport::kHour;
using testsupport::kMinute;

constexpr auto Local = &testsupport::LocalMoment;

class IncentiveServiceTest : public ::testing::Test {
protected:
    // The clock is installed in the constructor body, after all members are initialised. The
    // variable it reads is declared last and has no value yet while the service is being created.
    IncentiveServiceTest() { engine.GetApplication().SetClock([this] { return now; }); }

    IncentiveService& MakeService() {
        return engine.GetScene().CreateObject("Incentives").AddComponent<IncentiveService>();
    }

    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::Settings& settings = engine.GetSettings();
    IncentiveService& service = MakeService();
    std::time_t now = Local(2024, 3, 5, 7, 8, 9);
};

// One timed offer: the setting that holds its stamp, the query that reads it, and the seconds that
// must pass before it is due. The tests loop over the table, so they hold both offers to the same
// rules.
struct OfferCase {
    const char* key;
    bool (IncentiveService::*query)() const;
    std::time_t wait;
};
const OfferCase kOffers[] = {
    {"DAILY_OFFER_TIME", &IncentiveService::IsToShowDailyOffer, 6 * kHour},
    {"DAILY_RATE_TIME", &IncentiveService::IsToShowRateOffer, 24 * kHour},
};

TEST_F(IncentiveServiceTest, OfferIsDueOnceItsWaitHasPassedSinceTheStamp) {
    for (const OfferCase& offer : kOffers) {
        SCOPED_TRACE(offer.key);
        // A new engine for each offer gives empty settings and a clock of its own. The fixture's
        // service is still the one asked, and its stamp lands in the new engine's settings.
        platform::Engine fresh{testsupport::HeadlessOptions()};
        std::time_t clock = Local(2024, 3, 5, 7, 8, 9);
        fresh.GetApplication().SetClock([&] { return clock; });
        const auto ask = [&] { return (service.*offer.query)(); };

        // A fresh install: the first question starts the wait.
        EXPECT_FALSE(ask());
        EXPECT_EQ(fresh.GetSettings().GetString(offer.key), "2024_3_5_7_8_9");
        // One minute short of the wait is not due, and exactly the full wait is, so the limit is
        // inclusive. The steps after the new stamp check the same edge to the second.
        clock += offer.wait - kMinute;
        EXPECT_FALSE(ask());
        clock += kMinute;
        EXPECT_TRUE(ask());
        // Asking never moves the stamp: it stays due until a new stamp.
        clock += 30 * kHour;
        EXPECT_TRUE(ask());
        EXPECT_EQ(fresh.GetSettings().GetString(offer.key), "2024_3_5_7_8_9");

        IncentiveService::SaveCurrentTime(offer.key);
        EXPECT_FALSE(ask());
        clock += offer.wait - 1;
        EXPECT_FALSE(ask());
        clock += 1;
        EXPECT_TRUE(ask());

        // A clock set back before the stamp is not due.
        IncentiveService::SaveCurrentTime(offer.key);
        // The elapsed time is now negative, minus 48 hours, and must not be taken for a long wait.
        clock -= 48 * kHour;
        EXPECT_FALSE(ask());
    }
}

TEST_F(IncentiveServiceTest, TheTimeToTheDailyOfferCountsDownToZeroAndStaysThere) {
    EXPECT_EQ(service.SecondsToDailyOffer(), 6 * kHour);  // the first question starts the wait
    EXPECT_EQ(settings.GetString("DAILY_OFFER_TIME"), "2024_3_5_7_8_9");
    struct Case {
        std::time_t after;
        int left;
    };
    // The time left is the wait minus the time since the stamp, held at zero from below but not
    // capped from above. With 21600 seconds to wait, 21599 elapsed leave 1 and 30 hours leave 0,
    // while a clock one hour before the stamp gives 25200, more than the full wait. The offer is
    // due exactly when nothing is left.
    for (const Case& c : {Case{1, 6 * kHour - 1}, Case{5 * kHour + 59 * kMinute + 59, 1}, Case{6 * kHour, 0},
                          Case{30 * kHour, 0}, Case{-kHour, 7 * kHour}}) {
        SCOPED_TRACE(c.after);
        now = Local(2024, 3, 5, 7, 8, 9) + c.after;
        EXPECT_EQ(service.SecondsToDailyOffer(), c.left);
        EXPECT_EQ(service.IsToShowDailyOffer(), c.left == 0);
    }
    EXPECT_EQ(settings.GetString("DAILY_OFFER_TIME"), "2024_3_5_7_8_9");  // asking never moves the stamp
}

TEST_F(IncentiveServiceTest, UnreadableStampIsStampedAgainAndNotDue) {
    // Each text breaks one rule: the number of fields, a field's range, the length of the month,
    // or the plain digits-and-underscores form. The eleven-digit year does not fit a 32-bit
    // integer, so the reader has to reject it and not wrap it round.
    const char* bad[] = {
        "garbage",           "2024_3_5_7_8",       "2024_3_5_7_8_9_1", "2024_13_5_7_8_9", "2023_2_29_0_0_0",
        "2024_4_31_0_0_0",   "2024_3_0_7_8_9",     "2024_3_5_24_0_0",  "2024_3_5_7_60_0", "2024_3_5_7_8_60",
        "2024_3_-5_7_8_9",   "2024_3_5_7_8_9x",    "2024__5_7_8_9",    " 2024_3_5_7_8_9", "0_1_1_0_0_0",
        "99999999999_1_1_0_0_0", "2024_3_5_7_8_",
    };
    for (const OfferCase& offer : kOffers) {
        for (const char* text : bad) {
            SCOPED_TRACE(std::string(offer.key) + " \"" + text + "\"");
            EXPECT_EQ(service.GetTime(text), std::nullopt);
            settings.SetString(offer.key, text);
            // The capture starts after the direct GetTime call, so the single entry expected
            // belongs to the query, which must name the setting it replaced.
            platform::LogCapture log;
            EXPECT_FALSE((service.*offer.query)());
            EXPECT_EQ(settings.GetString(offer.key), "2024_3_5_7_8_9");
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_NE(log.Entries()[0].text.find(offer.key), std::string::npos);
        }
    }
}

TEST_F(IncentiveServiceTest, StampTextRoundTrips) {
    now = Local(2023, 12, 31, 23, 5, 0);
    IncentiveService::SaveCurrentTime("DAILY_OFFER_TIME");
    EXPECT_EQ(settings.GetString("DAILY_OFFER_TIME"), "2023_12_31_23_5_0");

    std::optional<std::tm> parsed = service.GetTime("2023_12_31_23_5_0");
    ASSERT_TRUE(parsed);
    // The C time structure counts years from 1900 and months from 0, so 2023 reads as 123 and
    // December as 11. The mktime check below shows that no field was lost on the way.
    EXPECT_EQ(parsed->tm_year, 2023 - 1900);
    EXPECT_EQ(parsed->tm_mon, 11);
    EXPECT_EQ(parsed->tm_mday, 31);
    EXPECT_EQ(parsed->tm_hour, 23);
    EXPECT_EQ(parsed->tm_min, 5);
    EXPECT_EQ(parsed->tm_sec, 0);
    EXPECT_EQ(std::mktime(&*parsed), now);

    // A leap day is a real date.
    EXPECT_TRUE(service.GetTime("2024_2_29_0_0_0"));
}

// Exactly 1 means set. The first-time offer reads its flag the other way round, so it shows until
// the flag is stored, while a like counts once it is stored.
TEST_F(IncentiveServiceTest, FlagsReadOneAsSet) {
    EXPECT_TRUE(service.IsToShowFirstTimeOffer());
    IncentiveService::SetFlagToFirstTimeOffer();
    EXPECT_EQ(settings.GetInt("FIRST_TIME_OFFER"), 1);
    EXPECT_FALSE(service.IsToShowFirstTimeOffer());

    EXPECT_FALSE(IncentiveService::IsFBLiked());
    for (int stored : {0, 2, -1}) {
        settings.SetInt("incentive_is_liked", stored);
        EXPECT_FALSE(IncentiveService::IsFBLiked()) << stored;
    }
    IncentiveService::SetFlagToFBLiked();
    EXPECT_EQ(settings.GetInt("incentive_is_liked"), 1);
    EXPECT_TRUE(IncentiveService::IsFBLiked());
}

TEST_F(IncentiveServiceTest, StarIsGivenOnWholeTensOfScore) {
    struct Case {
        double score;
        bool star;
    };
    // Zero is a multiple of ten and earns a star. The 10.5 case shows that the fraction counts:
    // cutting the score to 10 first would wrongly give one.
    for (const Case c : {Case{0, true}, Case{10, true}, Case{40, true}, Case{15, false}, Case{10.5, false}}) {
        game::ScoreManager::score = c.score;
        EXPECT_EQ(IncentiveService::IsToGiveStar(), c.star) << c.score;
    }
    // The score is a static member that outlives the test's scene, so it goes back to zero.
    game::ScoreManager::score = 0;
}

TEST_F(IncentiveServiceTest, WithNoClockOrSettingsNothingIsStoredOrDue) {
    platform::LogCapture log;
    // Without a current application there is no time to stamp, so saving stores nothing and the
    // query answers no. The application is put back before the settings are taken away, so each
    // loss is tested alone.
    platform::Application::SetCurrent(nullptr);
    IncentiveService::SaveCurrentTime("DAILY_OFFER_TIME");
    EXPECT_FALSE(service.IsToShowDailyOffer());
    platform::Application::SetCurrent(&engine.GetApplication());
    EXPECT_FALSE(settings.HasKey("DAILY_OFFER_TIME"));

    platform::Settings::SetCurrent(nullptr);
    IncentiveService::SetFlagToFBLiked();
    IncentiveService::SetFlagToFirstTimeOffer();
    EXPECT_FALSE(IncentiveService::IsFBLiked());
    // On empty settings this query answers yes, so the no here comes from the missing settings,
    // not from a default value.
    EXPECT_FALSE(service.IsToShowFirstTimeOffer());
    EXPECT_FALSE(service.IsToShowRateOffer());
    platform::Settings::SetCurrent(&settings);
    EXPECT_FALSE(settings.HasKey("incentive_is_liked"));
    EXPECT_FALSE(settings.HasKey("FIRST_TIME_OFFER"));
    EXPECT_FALSE(log.Entries().empty());
}

TEST_F(IncentiveServiceTest, FirstInstanceRegistersAndScenesFindIt) {
    EXPECT_EQ(IncentiveService::Instance.Get(), &service);
    // A later instance must not take over the shared pointer, or callers would switch to another
    // service in the middle of a scene.
    engine.GetScene().CreateObject("Second").AddComponent<IncentiveService>();
    EXPECT_EQ(IncentiveService::Instance.Get(), &service);

    platform::ComponentRegistry registry;
    game::RegisterAllComponents(registry);
    EXPECT_NE(registry.Find("IncentiveService"), nullptr);
}

}  // namespace
