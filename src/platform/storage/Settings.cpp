#include "platform/storage/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "settings.json";
constexpr const char* kBrokenSuffix = ".broken-";

Settings*& CurrentSlot() {
    static Settings* current = nullptr;
    return current;
}


using storefile::Printable;

// What a dropped value is, for the log line.
std::string Describe(const json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        return std::isfinite(d) && d == std::trunc(d) ? "a whole number outside the int range" : "a fractional number";
    }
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

// A whole number written with a fraction (a hand edit's 2.0) is that number.
std::optional<int> WholeFloat(const json& value) {
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    if (d < static_cast<double>(std::numeric_limits<int>::min()) || d > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(d);
}

// The number a text holds when it is nothing else: "3", "-12"; not "3 ", "3a" or "".
std::optional<int> NumberInText(const std::string& text) {
    int number = 0;
    const char* last = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || next != last) return std::nullopt;
    return number;
}

struct ParsedStore {
    std::optional<std::string> unreadable;  // why the text is not a store at all
    std::vector<std::string> notes;         // one a key that was dropped or read as another type
};

// Fills `values` from the file's text. Values of a kind the store does not keep are left out one
// by one, so a single hand edit cannot cost the player the rest of the file.
ParsedStore ParseStore(const std::string& text, std::map<std::string, std::variant<int, std::string>>& values) {
    ParsedStore parsed;
    json document;
    parsed.unreadable = storefile::ParseObject(text, document);
    if (parsed.unreadable) return parsed;
    for (const auto& [key, value] : document.items()) {
        const std::string name = "\"" + Printable(key) + "\"";
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (auto number = AsInt(value)) {
            values[key] = *number;
        } else if (auto whole = WholeFloat(value)) {
            values[key] = *whole;
            parsed.notes.push_back("the value of " + name + " is the whole number " + std::to_string(*whole) +
                                   " written as a fraction; it reads as " + std::to_string(*whole));
        } else {
            parsed.notes.push_back("the value of " + name + " is " + Describe(value) + ", not an int or a string; it was dropped");
        }
    }
    return parsed;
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
    // Leftovers from writes that were cut short; the real file is intact.
    RemoveStaleTemporaries(filePath_);

    FileRead read = ReadRegularFile(filePath_);
    if (read.missing) return;
    ParsedStore parsed;
    if (!read.error.empty())
        parsed.unreadable = read.error;
    else
        parsed = ParseStore(read.content, values_);

    if (parsed.unreadable) {
        values_.clear();
        std::string error;
        std::string kept = KeepFileAside(filePath_, kBrokenSuffix, false, error);
        std::string where = kept.empty() ? "it could not be moved aside (" + error + ")" : "it was kept as " + kept;
        Log::Line("The settings file " + filePath_ + " was unreadable: " + *parsed.unreadable + "; " + where +
                  "; starting with default settings");
        return;
    }
    if (parsed.notes.empty()) return;

    for (const std::string& note : parsed.notes) Log::Line("In the settings file " + filePath_ + ", " + note);
    std::string error;
    std::string kept = KeepFileAside(filePath_, kBrokenSuffix, true, error);
    if (kept.empty()) {
        // Without a copy the original must not be replaced; it is rewritten at the next change only.
        Log::Line("The settings file " + filePath_ + " could not be kept aside (" + error +
                  "); the other settings were loaded");
        return;
    }
    Log::Line("The settings file " + filePath_ + " was kept as " + kept + "; the other settings were loaded");
    // Rewritten now, so the file on disk holds what the game reads; the copy holds the original.
    dirty_ = true;
    Flush();
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int Settings::GetInt(const std::string& key) const { return GetInt(key, 0); }

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    // A number written as text (a hand edit's "3") is that number where a number is asked for.
    if (auto number = NumberInText(std::get<std::string>(it->second))) {
        if (notedAsText_.insert(key).second)
            Log::Line((filePath_.empty() ? std::string("In the stored settings") : "In the settings file " + filePath_) +
                      ", the value of \"" + Printable(key) + "\" is the number " +
                      std::to_string(*number) + " written as text; it reads as " + std::to_string(*number));
        return *number;
    }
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
    if (!WriteFileAtomically(filePath_, text, error)) {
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
