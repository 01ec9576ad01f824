#pragma once

#include <string>

namespace game {

// A second way to unlock an achievement that the game does not use; it does nothing, so a scene
// binding to it is harmless.
class AchievementAPI {
public:
    AchievementAPI() = delete;
    static void UnlockAchievement(const std::string& /*achievementID*/, double /*progress*/) {}
};

}  // namespace game
