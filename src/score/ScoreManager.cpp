/*
 * Keeps a running score in static state shared by the whole process and compares it with a best
 * score held in the platform settings. IncreaseScore raises the total and passes it to the
 * gameplay display. SetBestScore reads the stored value through GetBestScore and, for a higher
 * score, reports, stores and possibly celebrates it. With no settings open, reading yields 0 and
 * recording does nothing, each with a log line.
 */
#include "score/ScoreManager.h"

#include <cmath>
#include <limits>

#include "core/CONSTANT.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "score/UIGamePlayScore.h"
#include "ui/UIGamePlay.h"

namespace game {

namespace {
constexpr double kPointsPerIncrease = 10.0;
constexpr double kCelebrateAbove = 5.0;
constexpr float kCelebrationSeconds = 4.0f;

// Truncated towards zero; a score beyond the int range stops at its edge instead of wrapping.
int WholeScore(double value) {
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined. So 3e9 becomes 2147483647, while -2.7 passes both checks and becomes -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}
}  // namespace

void ScoreManager::OnCreate() { Instance.Register(*this); }

void ScoreManager::Fields(platform::FieldList<ScoreManager>& f) {
    f.Add("rubyParent", &ScoreManager::rubyParent);
    f.Message("ResetScore", [](ScoreManager&) { ResetScore(); });
    f.Message<int>("IncreaseScore", [](ScoreManager&, int s) { IncreaseScore(s); }).Needing("an int; nothing added");
    f.Message("StopCelebration", &ScoreManager::StopCelebration);
    f.Message("ShowBestScoreCelebration", &ScoreManager::ShowBestScoreCelebration);
    f.Message("HideBestScoreCelebration", &ScoreManager::HideBestScoreCelebration);
    f.Message("SetScoreToGameOverUI", &ScoreManager::SetScoreToGameOverUI);
}

// Only the number is reset; this does not refresh the score display.
void ScoreManager::ResetScore() { score = 0.0; }

void ScoreManager::IncreaseScore(int /*s*/) {
    if (!UIGamePlay::Instance) return;
    score += kPointsPerIncrease;
    UIGamePlayScore::UpdateCurrentScore(score);
}

int ScoreManager::GetBestScore() {
    const platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("ScoreManager: no stored settings are open; the best score reads 0");
        return 0;
    }
    return settings->GetInt(CONSTANT::BEST_SCORE_KEY, 0);
}

void ScoreManager::SetBestScore(const std::function<void(bool)>& isToCelebrate) {
    platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("ScoreManager: no stored settings are open; the best score is not recorded");
        return;
    }
    // Matching the best is not enough: with 20 stored, a score of 20 returns here and 30 goes on.
    if (!(score > GetBestScore())) return;
    const int best = WholeScore(score);
    if (reportToLeaderboard) reportToLeaderboard(best);
    settings->SetInt(CONSTANT::BEST_SCORE_KEY, best);
    // The untruncated score is tested, so 5.5 is celebrated although 5 is what was stored.
    if (score > kCelebrateAbove && isToCelebrate) isToCelebrate(true);
}

platform::Sequence ScoreManager::CelebrateBestScore() {
    isCelebrated = true;
    co_await platform::Wait(kCelebrationSeconds);
    StopCelebration();
}

platform::Sequence ScoreManager::HideCelebration() { co_await platform::NextFrame(); }

}  // namespace game
