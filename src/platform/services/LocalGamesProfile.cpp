/*
 * Holds a sign-in flag, leaderboard scores and achievement dates in memory and mirrors them to one
 * JSON file. The constructor reads the file once through Load, which has Problem check the whole
 * document before any of it reaches the members. After that, each change that takes effect calls
 * Save, which writes the complete state again rather than a part. Scores, Best and UnlockedOn
 * answer from memory alone. With an empty file path, loading and saving are skipped and the rest
 * works the same.
 */
#include "platform/services/LocalGamesProfile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/StoreFile.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kWhat = "games service profile";
constexpr const char* kFresh = "an empty profile";

// The player is the account the game runs under.
std::string LoginName() {
    // The lookup puts its strings in `buffer`, so the name must be copied into the returned string
    // before this function ends. A failed lookup, a missing entry or an empty name falls through
    // to "Player".
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_name != nullptr &&
        found->pw_name[0] != '\0')
        return found->pw_name;
    return "Player";
}

// Why `document` is not a profile, or nullopt.
std::optional<std::string> Problem(const json& document) {
    // An absent key passes, since Load then keeps the default; only a key that is present with the
    // wrong type is a problem.
    if (auto it = document.find("signedIn"); it != document.end() && !it->is_boolean()) return "\"signedIn\" is not true or false";
    if (auto it = document.find("leaderboards"); it != document.end()) {
        if (!it->is_object()) return "\"leaderboards\" is not an object";
        for (const auto& [id, scores] : it->items()) {
            if (!scores.is_array()) return "the scores of \"" + storefile::Printable(id) + "\" are not a list";
            // Load converts both fields without checks of its own, so their types must be proved
            // here. A score of 12.5 is refused because it is not an integer.
            for (const json& score : scores)
                if (!score.is_object() || !score.contains("score") || !score["score"].is_number_integer() ||
                    !score.contains("date") || !score["date"].is_string())
                    return "a score of \"" + storefile::Printable(id) + "\" lacks a whole score or a date";
        }
    }
    if (auto it = document.find("achievements"); it != document.end()) {
        if (!it->is_object()) return "\"achievements\" is not an object";
        for (const auto& [id, date] : it->items())
            if (!date.is_string()) return "the date of \"" + storefile::Printable(id) + "\" is not text";
    }
    return std::nullopt;
}

}  // namespace

LocalGamesProfile::LocalGamesProfile(std::string dataDir, std::function<std::time_t()> clock)
    : clock_(std::move(clock)), player_(LoginName()) {
    if (!clock_) clock_ = [] { return std::time(nullptr); };
    // Leaves filePath_ empty, which Save takes as memory only.
    if (dataDir.empty()) return;
    filePath_ = (std::filesystem::path(std::move(dataDir)) / kFileName).string();
    Load();
}

void LocalGamesProfile::Load() {
    std::optional<json> document = storefile::LoadObject(filePath_, kWhat, kFresh);
    if (!document) return;
    // One bad entry rejects the whole file: the return comes before any member is filled, so no
    // half-loaded profile can be saved later.
    if (std::optional<std::string> problem = Problem(*document)) {
        storefile::SetAside(filePath_, kWhat, *problem, kFresh);
        return;
    }
    signedIn_ = document->value("signedIn", false);
    if (auto it = document->find("leaderboards"); it != document->end())
        for (const auto& [id, list] : it->items())
            for (const json& score : list) scores_[id].push_back({score["score"].get<long long>(), score["date"].get<std::string>()});
    if (auto it = document->find("achievements"); it != document->end())
        for (const auto& [id, date] : it->items()) unlocked_[id] = date.get<std::string>();
}

void LocalGamesProfile::SetSignedIn(bool signedIn) {
    if (signedIn_ == signedIn) return;
    signedIn_ = signedIn;
    Save();
}

bool LocalGamesProfile::RecordScore(const std::string& leaderboardId, long long score) {
    // The comparison refuses ties: with a best of 500, 500 returns false and 501 is stored. The
    // first score of a board has no best to beat, so even zero or a negative one is recorded.
    if (std::optional<long long> best = Best(leaderboardId); best && score <= *best) return false;
    scores_[leaderboardId].push_back({score, Today()});
    Save();
    return true;
}

std::vector<LocalGamesProfile::Score> LocalGamesProfile::Scores(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    if (it == scores_.end()) return {};
    std::vector<Score> sorted = it->second;
    // Sorts a copy, so the stored list keeps its recorded order. Equal values can come only from a
    // loaded file, and the stable sort leaves those in file order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
    return sorted;
}

std::optional<long long> LocalGamesProfile::Best(const std::string& leaderboardId) const {
    std::vector<Score> scores = Scores(leaderboardId);
    if (scores.empty()) return std::nullopt;
    return scores.front().value;
}

bool LocalGamesProfile::Unlock(const std::string& achievementId) {
    if (unlocked_.count(achievementId) != 0) return false;
    unlocked_[achievementId] = Today();
    Save();
    return true;
}

std::optional<std::string> LocalGamesProfile::UnlockedOn(const std::string& achievementId) const {
    auto it = unlocked_.find(achievementId);
    if (it == unlocked_.end()) return std::nullopt;
    return it->second;
}

std::string LocalGamesProfile::Today() const {
    std::time_t now = clock_();
    std::tm local{};
    // Starts empty so that a failed time conversion gives an empty date, which Problem still
    // accepts as text on the next load.
    char text[32] = "";
    if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void LocalGamesProfile::Save() {
    if (filePath_.empty()) return;
    json document = json::object();
    // Load does not read this back; the name is looked up again at each start.
    document["player"] = player_;
    document["signedIn"] = signedIn_;
    json boards = json::object();
    for (const auto& [id, list] : scores_) {
        json entries = json::array();
        for (const Score& score : list) entries.push_back({{"score", score.value}, {"date", score.date}});
        boards[id] = std::move(entries);
    }
    document["leaderboards"] = std::move(boards);
    json achievements = json::object();
    for (const auto& [id, date] : unlocked_) achievements[id] = date;
    document["achievements"] = std::move(achievements);
    std::string error;
    // The replace handler matters for names and ids that are not valid UTF-8: by default dump
    // would throw on them, while here the bad bytes become replacement characters.
    if (!storefile::WriteAtomically(filePath_, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n", error)) {
        // Kept in memory; the next change tries again.
        if (error != lastSaveError_) Log::Line("Could not save the games service profile to " + filePath_ + ": " + error);
        lastSaveError_ = error;
        return;
    }
    // Once a write succeeds, the same error counts as new and is logged again if it returns.
    lastSaveError_.clear();
}

}  // namespace platform
