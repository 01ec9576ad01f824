/*
 * Keeps scores and achievements in a local profile and shows them through the scene's
 * GamesServiceView. Authenticate has to come first: until it has set the flag, ReportScore and
 * ReportProgress answer false and record nothing. The two views do not check the flag; they read
 * the profile and hand over finished rows or badges. Callbacks run before the call that took them
 * returns.
 */
#include "services/DesktopGamesService.h"

#include <utility>
#include <vector>

#include "core/CONSTANT.h"
#include "platform/log/Log.h"
#include "services/GamesServiceView.h"
#include "services/SocialService.h"

namespace game {

namespace {
GamesServiceView* View(const char* which) {
    GamesServiceView* view = GamesServiceView::Instance.Get();
    if (view == nullptr) platform::Log::Line(std::string("DesktopGamesService: the scene has no view to show the ") + which);
    return view;
}

// Calling an empty std::function throws, so callers that pass no callback are caught here.
void Answer(const std::function<void(bool)>& done, bool result) {
    if (done) done(result);
}
}  // namespace

DesktopGamesService::DesktopGamesService(std::string dataDir, std::function<std::time_t()> clock)
    : profile_(std::move(dataDir), std::move(clock)) {}

void DesktopGamesService::Authenticate(std::function<void(bool)> done) {
    authenticated_ = true;
    profile_.SetSignedIn(true);
    Answer(done, true);
}

void DesktopGamesService::ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) {
    if (!authenticated_) {
        Answer(done, false);
        return;
    }
    profile_.RecordScore(leaderboardId, score);
    Answer(done, true);
}

void DesktopGamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    if (!authenticated_) {
        Answer(done, false);
        return;
    }
    // Only full progress is stored: 99.9 leaves the achievement locked, 100 unlocks it.
    if (progress >= 100.0) profile_.Unlock(achievementId);
    Answer(done, true);
}

void DesktopGamesService::ShowLeaderboardView() {
    GamesServiceView* view = View("leaderboard");
    if (view == nullptr) return;
    std::vector<GamesServiceView::Row> rows;
    // The profile's order is kept, because the view numbers the rows by position.
    for (const auto& score : profile_.Scores(CONSTANT::LEADERBOARD_ID)) rows.push_back({score.value, score.date});
    view->ShowLeaderboard(profile_.Player(), rows);
}

void DesktopGamesService::ShowAchievementsView() {
    GamesServiceView* view = View("achievements");
    if (view == nullptr) return;
    std::vector<GamesServiceView::Badge> badges;
    // Milestones and ids are paired by index, so both tables must keep the same order.
    for (int i = 0; i < CONSTANT::ACHIEVEMENT_COUNT; ++i)
        badges.push_back({"SCORE " + std::to_string(SocialService::MILESTONES[i]), profile_.UnlockedOn(CONSTANT::ACHIEVEMENT_IDS[i])});
    view->ShowAchievements(badges);
}

}  // namespace game
