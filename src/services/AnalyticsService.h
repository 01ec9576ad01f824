/*
 * Defines the event names as compile-time strings and gathers them in one array, so code can use a
 * single name or go through the whole set. A caller passes a name to ReportToFirebase, which hands
 * it to the private ReportToAppMetric; level progress has its own entry point taking an index. The
 * functions are static and keep no state, so no component instance is needed to call them.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace game {

// The analytics facade: the game's event vocabulary. This build reports to no back-end, so every
// reporter sends nothing; a reporting build fills them in and keeps the names.
class AnalyticsService final : public platform::Component {
public:
    static constexpr const char* MENU_SCENE = "menu_scene";
    static constexpr const char* GAME_OVER_SCENE = "game_over_scene";
    static constexpr const char* GAME_PLAY_SCENE = "game_play_scene";
    static constexpr const char* PAUSE_SCENE = "pause_scene";
    static constexpr const char* REVIVIAL_SCENE = "revival_scene";
    static constexpr const char* PURCHASE_SCENE = "purchase_scene";
    static constexpr const char* RATE_OFFERED = "rate_offered";
    static constexpr const char* CHARACTER_UNLOCK_OFFERED = "character_unlock_offered";
    // The text is not always the constant's name in lower case: this one is "character_unlocked",
    // and LEVEL_ACHIEVED below is "level_finish". Anything that matches events by text has to go
    // by the value.
    static constexpr const char* CHARACTER_UNLOCK_OFFER_TAKEN = "character_unlocked";
    static constexpr const char* FREE_GIFT_OFFERED = "free_gift_offered";
    static constexpr const char* FREE_GIFT_TAKEN = "free_gift_taken";
    static constexpr const char* COIN_VIDEO_OFFERED_FROM_GAMEOVER = "coin_video_offered_from_gameover";
    static constexpr const char* COIN_VIDEO_TAKEN_FROM_GAMEOVER = "coin_video_taken_from_gameover";
    static constexpr const char* RATE_CLICKED = "rate_clicked";
    static constexpr const char* CHARACTED_PURCHASED = "character_purchased";
    static constexpr const char* SHARE_BUTTON_CLICKED = "share_button_clicked";
    // The purchase page has its own offered and taken names, apart from the game-over pair, so the
    // same kind of offer can be told apart by where it appeared.
    static constexpr const char* COIN_VIDEO_OFFERED_FROM_PURCHASE_PAGE = "coin_video_offered_from_purchase_page";
    static constexpr const char* COIN_VIDEO_TAKEN_FROM_PURCHASE_PAGE = "coin_video_taken_from_purchase_page";
    static constexpr const char* FB_LIKE_OFFERED = "fb_like_offered";
    static constexpr const char* FB_LIKE_CLICKED = "fb_like_clicked";
    static constexpr const char* BANNER_SHOWN = "banner_shown";
    static constexpr const char* LEVEL_ACHIEVED = "level_finish";
    static constexpr const char* LEVEL_STARTED = "level_start";
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* AD_SHOWN_INTERSTITIAL = "ad_shown_interstitial";
    // A constant added after this one must also be put in EVENT_NAMES, whose size is written out.
    // A 27th entry without raising the 26 fails to compile, while removing an entry without
    // lowering it leaves a null pointer at the end.
    static constexpr const char* OMC_SHOWN = "omc_shown";

    // Every event name above, in that order.
    static constexpr std::array<const char*, 26> EVENT_NAMES = {
        MENU_SCENE, GAME_OVER_SCENE, GAME_PLAY_SCENE, PAUSE_SCENE, REVIVIAL_SCENE, PURCHASE_SCENE, RATE_OFFERED,
        CHARACTER_UNLOCK_OFFERED, CHARACTER_UNLOCK_OFFER_TAKEN, FREE_GIFT_OFFERED, FREE_GIFT_TAKEN,
        COIN_VIDEO_OFFERED_FROM_GAMEOVER, COIN_VIDEO_TAKEN_FROM_GAMEOVER, RATE_CLICKED, CHARACTED_PURCHASED,
        SHARE_BUTTON_CLICKED, COIN_VIDEO_OFFERED_FROM_PURCHASE_PAGE, COIN_VIDEO_TAKEN_FROM_PURCHASE_PAGE,
        FB_LIKE_OFFERED, FB_LIKE_CLICKED, BANNER_SHOWN, LEVEL_ACHIEVED, LEVEL_STARTED, GAME_START,
        AD_SHOWN_INTERSTITIAL, OMC_SHOWN};

    // No back-end is configured: nothing is sent, nothing is logged.
    static void ReportToFirebase(std::string_view eventName);
    // Takes a number instead of an event name, so it does not pass through the two name reporters.
    static void LevelProgress(int levelIndex);

private:
    static void ReportToAppMetric(std::string_view eventName);
};

}  // namespace game
