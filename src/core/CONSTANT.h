#pragma once

namespace game {

// Shared numbers and build settings. The layer names are historical: the level scripts compare
// the plain numbers, not these names.
class CONSTANT {
public:
    CONSTANT() = delete;

    static constexpr int PLAYER_LAYER = 8;
    static constexpr int PLATFORM_LAYER = 9;
    static constexpr int RUBY_LAYER = 10;
    static constexpr int OBSTACLE_LAYER = 11;
    static constexpr int EXCLUDE_DAY_NIGHT_LAYER = 12;
    static constexpr int SPEED_LAYER = 13;

    static constexpr const char* BEST_SCORE_KEY = "best_score_key";

    // Build settings: the games-service leaderboard and the maker's pages.
    static constexpr const char* LEADERBOARD_ID = "CgkIkestrovaSF0001";
    static constexpr const char* FB_PAGE = "https://www.facebook.com/kestrova.games";
    static constexpr const char* RATE_URL = "https://play.google.com/store/apps/details?id=com.kestrova.storyframes";
    static constexpr const char* MORE = "https://play.google.com/store/apps/developer?id=Kestrova";
};

}  // namespace game
