#pragma once

#include <functional>
#include <string>

namespace platform {

// The platform's games service: the player's sign-in, one score per leaderboard, achievements, and
// the service's own views of them. Answers come through the callbacks, on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;
    // Answered at once.
    virtual bool IsAuthenticated() = 0;
    // Shows the platform's sign-in if needed; calls `done` once with whether the player is signed in.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
    // Progress in percent; 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardView() = 0;
    virtual void ShowAchievementsView() = 0;
};

}  // namespace platform
