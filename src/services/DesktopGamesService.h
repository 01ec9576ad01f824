#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "platform/services/GamesService.h"
#include "platform/services/LocalGamesProfile.h"

namespace game {

// The games service on a desktop: a local profile in the data folder for the player's login name.
// Signing in needs no sheet and succeeds at once; the views are the game's own (GamesServiceView).
class DesktopGamesService final : public platform::GamesService {
public:
    explicit DesktopGamesService(std::string dataDir, std::function<std::time_t()> clock = {});

    bool IsAuthenticated() override { return authenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void ShowLeaderboardView() override;
    void ShowAchievementsView() override;

    const platform::LocalGamesProfile& Profile() const { return profile_; }

private:
    platform::LocalGamesProfile profile_;
    bool authenticated_ = false;  // a sign-in lasts for the run, as on a phone
};

}  // namespace game
