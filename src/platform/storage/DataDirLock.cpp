/*
 * Takes an exclusive advisory lock on a file in the data folder and reports whether this process
 * got it, another holds it, or no lock could be made. The lock lives as long as the open
 * descriptor in fd_, which the destructor closes. Acquire sets fd_ only on full success.
 */
#include "platform/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/storage/Files.h"

namespace platform {

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataDirLock::Result DataDirLock::Acquire(const std::string& dataDir, std::string& message) {
    // A holder answers at once without looking at `dataDir`, so one object guards one folder for
    // its whole life.
    if (fd_ >= 0) return Result::Held;
    if (dataDir.empty()) return Result::Held;
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    // Non-blocking and not following links: whatever sits under the name cannot hold the start.
    const int flags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
    // A folder the player may read but not write still gets a lock if the file is there.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        message = "Could not make the lock file " + path + " (" + ErrorText(errno) +
                  "); another copy of the game could use the same data folder";
        return Result::Unlocked;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        message = "Could not use the lock file " + path + " (it is not a regular file); another copy of the game could use the same data folder";
        return Result::Unlocked;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno before it is compared and put into the
        // message.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            message = "Another copy of the game is already using the data folder " + dataDir +
                      "; close it first, or give this one another folder with --data-dir";
            return Result::InUse;
        }
        message = "Could not lock " + path + " (" + ErrorText(err) + "); another copy of the game could use the same data folder";
        return Result::Unlocked;
    }
    // The descriptor must stay open from here on, since closing it would release the lock.
    fd_ = fd;
    return Result::Held;
}

}  // namespace platform
