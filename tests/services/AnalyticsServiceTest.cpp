/*
 * Pins the analytics event names and checks that the reporters send and log nothing. The first
 * test compares a hand-written table with both the named constants and the EVENT_NAMES list, so a
 * changed string, a changed order or a duplicate is caught. The second calls the reporters on an
 * engine whose HTTP probe counts requests.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/services/HttpProbe.h"
#include "services/AnalyticsService.h"

namespace {

using game::AnalyticsService;

// The rows follow the order of EVENT_NAMES, because the loop compares them by index. A new event
// needs a row at the same position and a higher count at the end. Constant and string need not
// match word for word: LEVEL_ACHIEVED is level_finish, and CHARACTER_UNLOCK_OFFER_TAKEN is
// character_unlocked.
TEST(AnalyticsServiceTest, TheVocabularyIsTheTwentySixEventNames) {
    struct Case {
        const char* constant;
        const char* expected;
    };
    const Case cases[] = {
        {AnalyticsService::MENU_SCENE, "menu_scene"},
        {AnalyticsService::GAME_OVER_SCENE, "game_over_scene"},
        {AnalyticsService::GAME_PLAY_SCENE, "game_play_scene"},
        {AnalyticsService::PAUSE_SCENE, "pause_scene"},
        {AnalyticsService::REVIVIAL_SCENE, "revival_scene"},
        {AnalyticsService::PURCHASE_SCENE, "purchase_scene"},
        {AnalyticsService::RATE_OFFERED, "rate_offered"},
        {AnalyticsService::CHARACTER_UNLOCK_OFFERED, "character_unlock_offered"},
        {AnalyticsService::CHARACTER_UNLOCK_OFFER_TAKEN, "character_unlocked"},
        {AnalyticsService::FREE_GIFT_OFFERED, "free_gift_offered"},
        {AnalyticsService::FREE_GIFT_TAKEN, "free_gift_taken"},
        {AnalyticsService::COIN_VIDEO_OFFERED_FROM_GAMEOVER, "coin_video_offered_from_gameover"},
        {AnalyticsService::COIN_VIDEO_TAKEN_FROM_GAMEOVER, "coin_video_taken_from_gameover"},
        {AnalyticsService::RATE_CLICKED, "rate_clicked"},
        {AnalyticsService::CHARACTED_PURCHASED, "character_purchased"},
        {AnalyticsService::SHARE_BUTTON_CLICKED, "share_button_clicked"},
        {AnalyticsService::COIN_VIDEO_OFFERED_FROM_PURCHASE_PAGE, "coin_video_offered_from_purchase_page"},
        {AnalyticsService::COIN_VIDEO_TAKEN_FROM_PURCHASE_PAGE, "coin_video_taken_from_purchase_page"},
        {AnalyticsService::FB_LIKE_OFFERED, "fb_like_offered"},
        {AnalyticsService::FB_LIKE_CLICKED, "fb_like_clicked"},
        {AnalyticsService::BANNER_SHOWN, "banner_shown"},
        {AnalyticsService::LEVEL_ACHIEVED, "level_finish"},
        {AnalyticsService::LEVEL_STARTED, "level_start"},
        {AnalyticsService::GAME_START, "game_start"},
        {AnalyticsService::AD_SHOWN_INTERSTITIAL, "ad_shown_interstitial"},
        {AnalyticsService::OMC_SHOWN, "omc_shown"},
    };
    // ASSERT, because the loop indexes EVENT_NAMES by the size of the table.
    ASSERT_EQ(std::size(cases), AnalyticsService::EVENT_NAMES.size());
    std::set<std::string> distinct;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].expected);
        EXPECT_STREQ(cases[i].constant, cases[i].expected);
        EXPECT_STREQ(AnalyticsService::EVENT_NAMES[i], cases[i].expected);
        // Stored as std::string, so names are compared by their characters; two constants with
        // equal text would leave 25 in the set.
        distinct.insert(cases[i].constant);
    }
    EXPECT_EQ(distinct.size(), 26u);
}

// A probe that counts every request, to see that reporting reaches nothing outside.
class CountingProbe final : public platform::HttpProbe {
public:
    // Counts a request for any address and reports success, so a caller would see a working
    // connection.
    bool Open(const std::string&) override {
        ++requests;
        return true;
    }
    int requests = 0;
};

TEST(AnalyticsServiceTest, TheReportersSendNothing) {
    // The test keeps its own share of the probe so it can read the count after handing it to the
    // engine.
    const auto probe = std::make_shared<CountingProbe>();
    auto options = testsupport::HeadlessOptions();
    options.outside.http = probe;
    platform::Engine engine(options);
    platform::LogCapture log;
    for (const char* name : AnalyticsService::EVENT_NAMES) AnalyticsService::ReportToFirebase(name);
    // Zero and a negative level are included, as they must pass quietly too.
    for (int level : {0, 1, 13, -1}) AnalyticsService::LevelProgress(level);
    EXPECT_EQ(probe->requests, 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
