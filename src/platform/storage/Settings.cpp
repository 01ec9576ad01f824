#include "platform/storage/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "settings.json";
// The new content is written here first and renamed over the real file once it is on disk.
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kBrokenSuffix = ".broken-";
// Parser messages can quote the offending bytes; keep the log line short and readable.
constexpr std::size_t kMaxReasonLength = 160;

Settings*& CurrentSlot() {
    static Settings* current = nullptr;
    return current;
}

std::string ErrorText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Closes the descriptor it holds on every path out of the file helpers.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now so the caller sees the error (a delayed write error can surface only here).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        out += (byte >= 0x20 && byte < 0x7f) ? c : '?';
        if (out.size() >= kMaxReasonLength) {
            out += "...";
            break;
        }
    }
    return out;
}

struct ReadResult {
    bool missing = false;
    std::string content;
    std::string error;  // set when the file exists but could not be read
};

ReadResult ReadWholeFile(const std::string& path) {
    ReadResult result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        // ENOTDIR: the data folder is not a folder; the first write will report that.
        if (errno == ENOENT || errno == ENOTDIR)
            result.missing = true;
        else
            result.error = "it could not be opened (" + ErrorText(errno) + ")";
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = "it could not be examined (" + ErrorText(errno) + ")";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "it is not a regular file";
        return result;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = "it could not be read (" + ErrorText(errno) + ")";
            return result;
        }
        result.content.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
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

// Fills `values` from the file's text, or returns why the text is not a store.
std::optional<std::string> ParseStore(const std::string& text, std::map<std::string, std::variant<int, std::string>>& values) {
    // The parser stops quietly at a NUL byte, which would hide a tail of zeros or garbage.
    if (auto nul = text.find('\0'); nul != std::string::npos)
        return "it is not valid JSON (a NUL byte at offset " + std::to_string(nul) + ")";
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        std::string_view what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto end = what.find("] "); !what.empty() && what.front() == '[' && end != std::string_view::npos)
            what.remove_prefix(end + 2);
        return "it is not valid JSON (" + Printable(what) + ")";
    }
    if (!document.is_object()) return std::string("it is a JSON ") + document.type_name() + ", not an object";
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (auto number = AsInt(value)) {
            values[key] = *number;
        } else {
            values.clear();
            return "the value of \"" + Printable(key) + "\" is " + Describe(value) + ", not an int or a string";
        }
    }
    return std::nullopt;
}

// Moves the unreadable file to a name nobody uses yet, so the player's data is never lost and
// an earlier kept copy is never replaced. Returns the new path, or "" with `error` set.
std::string KeepAside(const std::string& path, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "unknown-time";
    if (::localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + kBrokenSuffix + stamp;
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // link() refuses an existing name, so two copies can never land on the same one.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            return candidate;
        }
        if (errno == EEXIST) continue;
        // Some file systems have no hard links; look before renaming instead.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        if (::rename(path.c_str(), candidate.c_str()) == 0) return candidate;
        error = ErrorText(errno);
        return {};
    }
    error = "every name for the copy is taken";
    return {};
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces `path` with `data` so that a crash at any moment leaves the old or the new file
// complete: the data is on disk under the temporary name before the rename makes it visible,
// and the folder is synced so the rename itself survives a power loss.
bool WriteAtomically(const std::string& path, const std::string& data, std::string& error) {
    const std::string temp = path + kTempSuffix;
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) {
        error = "cannot create " + temp + " (" + ErrorText(errno) + ")";
        return false;
    }
    auto fail = [&](const std::string& step) {
        error = step + " " + temp + " failed (" + ErrorText(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd.Get(), data)) return fail("writing");
    if (::fsync(fd.Get()) != 0) return fail("syncing");
    if (fd.Close() != 0) return fail("closing");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        error = "cannot replace " + path + " (" + ErrorText(err) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        error = "cannot open the folder " + folder + " to sync it (" + ErrorText(errno) + ")";
        return false;
    }
    // EINVAL: the file system cannot sync folders; nothing more can be done there.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) {
        error = "syncing the folder " + folder + " failed (" + ErrorText(errno) + ")";
        return false;
    }
    return true;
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
    // A leftover from a write that was cut short; the real file is intact.
    ::unlink((filePath_ + kTempSuffix).c_str());

    ReadResult read = ReadWholeFile(filePath_);
    if (read.missing) return;
    std::optional<std::string> problem;
    if (!read.error.empty())
        problem = read.error;
    else
        problem = ParseStore(read.content, values_);
    if (!problem) return;

    values_.clear();
    std::string error;
    std::string kept = KeepAside(filePath_, error);
    std::string where = kept.empty() ? "it could not be moved aside (" + error + ")" : "it was kept as " + kept;
    Log::Line("The settings file " + filePath_ + " was unreadable: " + *problem + "; " + where +
              "; starting with default settings");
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
    if (!WriteAtomically(filePath_, text, error)) {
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
