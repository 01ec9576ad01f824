/*
 * Fills the build settings from a JSON object by walking a table that pairs each key with the
 * string it sets, so a further text setting needs one more row there.
 */
#include "core/CONSTANT.h"

#include <fstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace game {

bool CONSTANT::LoadBuildSettings(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string*>> entries = {
        {"LEADERBOARD_ID", &LEADERBOARD_ID}, {"FB_PAGE", &FB_PAGE}, {"RATE_URL", &RATE_URL}, {"MORE", &MORE},
        {"PROBE_URL", &PROBE_URL}, {"ADS_ANDROID_KEY", &ADS_ANDROID_KEY}, {"ADS_IOS_KEY", &ADS_IOS_KEY}};
    // The file counts from 1 and the array from 0: i = 0 fills from ACHIEVEMENT_ID_1.
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) entries.emplace_back("ACHIEVEMENT_ID_" + std::to_string(i + 1), &ACHIEVEMENT_IDS[i]);
    // Emptied before the file is opened, so a failed load leaves no value from an earlier one.
    for (const auto& entry : entries) entry.second->clear();
    std::ifstream in(file);
    // With exceptions off, a parse error gives a discarded value, which fails the is_object test
    // as the null value does.
    const nlohmann::json data = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!data.is_object()) {
        platform::Log::Line(file.string() + ": the build settings cannot be read; the maker's pages and the leaderboard are not set");
        return false;
    }
    bool complete = true;
    for (const auto& [key, value] : entries) {
        const auto found = data.find(key);
        if (found == data.end() || !found->is_string()) {
            platform::Log::Line(file.string() + ": no text for \"" + key + "\"; it stays empty");
            complete = false;
            continue;
        }
        *value = found->get<std::string>();
    }
    return complete;
}

}  // namespace game
