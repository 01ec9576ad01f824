#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The player's stored settings: a small key/value store of ints and strings that survives restarts.
// Reads never fail: a missing key or a value of the other type reads as missing, except that a
// string holding nothing but a whole number ("3") reads as that number through GetInt.
//
// Loading is forgiving: a file that is not a JSON object at all (or not a regular file) is kept
// aside as settings.json.broken-<date>-<time> and the store starts empty. A file that is an object
// but holds values of other kinds (a boolean, a fraction, a number beyond the int range, null, an
// array, an object) loses only those keys, each named in a log line; a whole number written as a
// fraction (2.0) reads as the int. The original is then kept aside under the same name and the
// cleaned file is written back at once, so what is on disk is what the game reads.
class Settings {
public:
    // Store kept in <dataDir>/settings.json. Empty dataDir = memory only (nothing written).
    explicit Settings(std::string dataDir);
    ~Settings();  // flushes if dirty
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key) const;  // 0 when missing or not a number
    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key) const;  // "" when missing or not a string
    void SetString(const std::string& key, const std::string& value);

    bool Dirty() const { return dirty_; }
    // Writes the file if anything changed since the last write. The engine calls it at the end of
    // every frame. Returns false (after a log line naming the path and the OS error) when writing
    // failed; the values stay in memory and stay dirty so the next frame retries. The same failure
    // repeating frame after frame is logged once, not once per frame.
    bool Flush();
    const std::string& FilePath() const { return filePath_; }  // "" for memory-only
    // The whole store as a JSON object (ints as numbers, strings as strings).
    nlohmann::json ToJson() const;

    // The store of the running engine, for the game's static services (an engine sets it while it
    // lives). A store being destroyed clears it if it is the current one.
    static Settings* Current();
    static void SetCurrent(Settings* settings);  // nullptr clears

private:
    using Value = std::variant<int, std::string>;

    void Load();

    std::string filePath_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    mutable std::set<std::string> notedAsText_;  // keys whose text was read as a number, logged once
    std::string lastFlushError_;  // what the last failed write said, to log a repeat only once
};

}  // namespace platform
