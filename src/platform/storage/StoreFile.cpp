#include "platform/storage/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform::storefile {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parser messages can quote the offending bytes; keep the log line short and readable.
constexpr std::size_t kMaxReasonLength = 160;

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


// Why `text` is not a JSON object, or nullopt when `document` now holds it.
std::optional<std::string> ParseObject(const std::string& text, json& document) {
    // The parser stops quietly at a NUL byte, which would hide a tail of zeros or garbage.
    if (auto nul = text.find('\0'); nul != std::string::npos)
        return "it is not valid JSON (a NUL byte at offset " + std::to_string(nul) + ")";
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
    return std::nullopt;
}

}  // namespace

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


void SetAside(const std::string& path, const std::string& what, const std::string& problem, const std::string& fresh) {
    std::string error;
    std::string kept = KeepAside(path, error);
    std::string where = kept.empty() ? "it could not be moved aside (" + error + ")" : "it was kept as " + kept;
    Log::Line("The " + what + " file " + path + " was unreadable: " + problem + "; " + where + "; starting with " + fresh);
}

std::optional<nlohmann::json> LoadObject(const std::string& path, const std::string& what, const std::string& fresh) {
    ::unlink((path + kTempSuffix).c_str());
    ReadResult read = ReadWholeFile(path);
    if (read.missing) return std::nullopt;
    json document;
    std::optional<std::string> problem = read.error.empty() ? ParseObject(read.content, document) : read.error;
    if (!problem) return document;
    SetAside(path, what, *problem, fresh);
    return std::nullopt;
}

}  // namespace platform::storefile
