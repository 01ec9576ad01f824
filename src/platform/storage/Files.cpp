#include "platform/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Temporary names are <file>.tmp-<pid>-<n>; the old fixed <file>.tmp is still cleaned up.
constexpr const char* kTempMarker = ".tmp";


// Closes the descriptor it holds on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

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

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// A device or the like: written as it is, since renaming over it would replace the device.
bool WriteInPlace(const std::string& path, const std::string& data, std::string& error) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) {
        error = "cannot open " + path + " (" + ErrorText(errno) + ")";
        return false;
    }
    if (!WriteAll(fd.Get(), data)) {
        error = "writing " + path + " failed (" + ErrorText(errno) + ")";
        return false;
    }
    if (fd.Close() != 0) {
        error = "closing " + path + " failed (" + ErrorText(errno) + ")";
        return false;
    }
    return true;
}

// Opens a temporary file beside `path` under a name no other writer uses: this process's id and a
// counter, created exclusively so even a reused id cannot share it.
int OpenTemporary(const std::string& path, std::string& temp, int& err) {
    static std::atomic<unsigned> counter{0};
    const std::string prefix = path + kTempMarker + "-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix + std::to_string(counter.fetch_add(1));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            err = errno;
            return fd;
        }
    }
    err = EEXIST;
    return -1;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "an unusual kind of file";
}

}  // namespace

FileRead ReadRegularFile(const std::string& path) {
    FileRead result;
    // Looked at first, since a socket cannot even be opened; checked again once open.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        result.error = "it is " + KindOf(info.st_mode) + ", not a regular file";
        return result;
    }
    // Non-blocking, so a FIFO or a device under the file's name cannot hold the start: its type is
    // checked before anything is read from it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) {
        // ENOTDIR: the data folder is not a folder; the first write will report that.
        if (errno == ENOENT || errno == ENOTDIR)
            result.missing = true;
        else
            result.error = "it could not be opened (" + ErrorText(errno) + ")";
        return result;
    }
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = "it could not be examined (" + ErrorText(errno) + ")";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "it is " + KindOf(info.st_mode) + ", not a regular file";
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

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& error) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        if (S_ISDIR(target.st_mode)) {
            error = "cannot replace " + path + " (" + ErrorText(EISDIR) + ")";
            return false;
        }
        return WriteInPlace(path, data, error);
    }

    // Errors name the file, not the temporary's numbered name, so one failure repeating reads the same.
    std::string temp;
    int openError = 0;
    Descriptor fd(OpenTemporary(path, temp, openError));
    if (!fd.Valid()) {
        error = "cannot create a temporary file beside " + path + " (" + ErrorText(openError) + ")";
        return false;
    }
    auto fail = [&](const std::string& step) {
        error = step + " the temporary file for " + path + " failed (" + ErrorText(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd.Get(), data)) return fail("writing");
    if (::fsync(fd.Get()) != 0) return fail("syncing");
    if (fd.Close() != 0) return fail("closing");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + " (" + ErrorText(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    const std::string folder = FolderOf(path);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

void RemoveStaleTemporaries(const std::string& path) {
    ::unlink((path + kTempMarker).c_str());
    const std::string name = fs::path(path).filename().string() + kTempMarker + "-";
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry.rfind(name, 0) != 0) continue;
        // <pid>-<n>: only a writer that is gone can have left it.
        const char* first = entry.data() + name.size();
        const char* last = entry.data() + entry.size();
        long pid = 0;
        auto [next, parsed] = std::from_chars(first, last, pid);
        if (parsed != std::errc() || next == last || *next != '-' || pid <= 0) continue;
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

std::string KeepFileAside(const std::string& path, const std::string& suffix, bool leaveOriginal, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "unknown-time";
    if (::localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + suffix + stamp;
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // link() refuses an existing name, so two copies can never land on the same one.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            if (!leaveOriginal) ::unlink(path.c_str());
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

std::string ErrorText(int err) { return std::error_code(err, std::generic_category()).message(); }

}  // namespace platform
