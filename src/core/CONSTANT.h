#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/LAYERS.h"

namespace game {

// Shared numbers and build settings. The layer names are historical; the level scripts name the
// roles of their pieces themselves (LAYERS::Role).
class CONSTANT {
public:
    CONSTANT() = delete;

    static constexpr int PLAYER_LAYER = LAYERS::PLAYER_LAYER;
    static constexpr int PLATFORM_LAYER = LAYERS::PLATFORM_LAYER;
    static constexpr int RUBY_LAYER = LAYERS::RUBY_LAYER;
    static constexpr int OBSTACLE_LAYER = 11;
    static constexpr int EXCLUDE_DAY_NIGHT_LAYER = 12;
    static constexpr int SPEED_LAYER = 13;

    static constexpr const char* BEST_SCORE_KEY = "best_score_key";

    // Build settings: the games-service leaderboard, the maker's pages, the connectivity probe and the ad
    // keys, read from the build's
    // settings file (config/build_settings.json in the game's content) at start-up.
    static inline std::string LEADERBOARD_ID;
    static inline std::string FB_PAGE;
    static inline std::string RATE_URL;
    static inline std::string MORE;
    // The connectivity probe's page: a plain web address (CNetwork::HasInternet).
    static inline std::string PROBE_URL;
    // The ad-mediation SDK's application keys, one per phone platform.
    static inline std::string ADS_ANDROID_KEY;
    static inline std::string ADS_IOS_KEY;
    // The games service's seven score achievements, in the order of their milestones
    // ("ACHIEVEMENT_ID_1" to "ACHIEVEMENT_ID_7" in the file).
    static constexpr int ACHIEVEMENT_COUNT = 7;
    static inline std::array<std::string, ACHIEVEMENT_COUNT> ACHIEVEMENT_IDS;

    static constexpr const char* BUILD_SETTINGS_FILE = "config/build_settings.json";
    // Reads the build settings from `file`; a missing or unreadable file, or a missing or
    // non-text entry, leaves that setting empty with one log line. Returns whether all were read.
    static bool LoadBuildSettings(const std::filesystem::path& file);
};

}  // namespace game
