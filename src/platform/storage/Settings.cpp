#include "platform/storage/Settings.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/StoreFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "settings.json";

Settings*& CurrentSlot() {
    static Settings* current = nullptr;
    return current;
}

// What a rejected value is, for the log line.
std::string Describe(const json& value) {
    if (value.is_number_float()) return "a fractional number";
    if (value.is_number_integer()) return "a whole number outside the int range";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    return value.type_name();
}

std::optional<int> AsInt(const json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(u);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        if (i >= kMin && i <= kMax) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Fills `values` from the file's JSON object, or returns why it is not a store.
std::optional<std::string> ParseStore(const json& document, std::map<std::string, std::variant<int, std::string>>& values) {
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (auto number = AsInt(value)) {
            values[key] = *number;
        } else {
            values.clear();
            return "the value of \"" + storefile::Printable(key) + "\" is " + Describe(value) + ", not an int or a string";
        }
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings(std::string dataDir) {
    if (dataDir.empty()) return;
    filePath_ = (fs::path(std::move(dataDir)) / kFileName).string();
    Load();
}

Settings::~Settings() {
    Flush();
    if (Current() == this) SetCurrent(nullptr);
}

void Settings::Load() {
    std::optional<json> document = storefile::LoadObject(filePath_, "settings", "default settings");
    if (!document) return;
    std::optional<std::string> problem = ParseStore(*document, values_);
    if (!problem) return;
    values_.clear();
    storefile::SetAside(filePath_, "settings", *problem, "default settings");
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int Settings::GetInt(const std::string& key) const { return GetInt(key, 0); }

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const int* current = std::get_if<int>(&it->second); current != nullptr && *current == value) return;
        it->second = value;
    } else {
        values_.emplace(key, value);
    }
    dirty_ = true;
}

std::string Settings::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    return {};
}

void Settings::SetString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* current = std::get_if<std::string>(&it->second); current != nullptr && *current == value)
            return;
        it->second = value;
    } else {
        values_.emplace(key, value);
    }
    dirty_ = true;
}

bool Settings::Flush() {
    if (!dirty_) return true;
    if (filePath_.empty()) {
        dirty_ = false;  // nowhere to write; the values live in memory only
        return true;
    }
    // Bytes that are not UTF-8 would make the JSON writer throw; they are stored as U+FFFD instead.
    std::string text = ToJson().dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!storefile::WriteAtomically(filePath_, text, error)) {
        if (error != lastFlushError_) Log::Line("Could not save the settings to " + filePath_ + ": " + error);
        lastFlushError_ = error;
        return false;
    }
    lastFlushError_.clear();
    dirty_ = false;
    return true;
}

nlohmann::json Settings::ToJson() const {
    json out = json::object();
    for (const auto& entry : values_) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
    return out;
}

Settings* Settings::Current() { return CurrentSlot(); }

void Settings::SetCurrent(Settings* settings) { CurrentSlot() = settings; }

}  // namespace platform
