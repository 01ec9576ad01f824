#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A games-service account kept on this computer: games_service.json in the data folder, holding the
// sign-in choice, the scores sent to each leaderboard and the unlocked achievements, each with its
// local date. Every change is written at once, atomically, like the settings; an unreadable file is
// kept aside with one log line and the profile starts empty.
class LocalGamesProfile {
public:
    static constexpr const char* kFileName = "games_service.json";

    struct Score {
        long long value = 0;
        std::string date;  // "YYYY-MM-DD HH:MM", local time
    };

    // Empty dataDir: memory only. `clock` gives the dates (the system clock when empty).
    explicit LocalGamesProfile(std::string dataDir, std::function<std::time_t()> clock = {});

    const std::string& Player() const { return player_; }
    bool SignedIn() const { return signedIn_; }
    void SetSignedIn(bool signedIn);

    // A leaderboard keeps the player's best: a score is recorded only when it beats the best sent
    // before. Returns whether it was recorded.
    bool RecordScore(const std::string& leaderboardId, long long score);
    // Every recorded score of that leaderboard, best first.
    std::vector<Score> Scores(const std::string& leaderboardId) const;
    std::optional<long long> Best(const std::string& leaderboardId) const;

    // Returns whether it was locked before; an unlock keeps its first date.
    bool Unlock(const std::string& achievementId);
    // The unlock date, or nullopt while locked.
    std::optional<std::string> UnlockedOn(const std::string& achievementId) const;

    const std::string& FilePath() const { return filePath_; }

private:
    void Load();
    void Save();
    std::string Today() const;

    std::string filePath_;
    std::function<std::time_t()> clock_;
    std::string player_;
    bool signedIn_ = false;
    std::map<std::string, std::vector<Score>> scores_;
    std::map<std::string, std::string> unlocked_;
    std::string lastSaveError_;  // a failure repeating on every change is logged once
};

}  // namespace platform
