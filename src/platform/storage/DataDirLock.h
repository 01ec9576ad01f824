#pragma once

#include <string>

namespace platform {

// Keeps a second copy of the program off a data folder that one is already using: two writers on
// one settings file would each overwrite what the other saved. It is an advisory lock (flock) on
// <dataDir>/instance.lock, held while this object lives; the kernel drops it when the process ends
// in any way, a kill -9 included, so a crashed run never keeps the next one out.
class DataDirLock {
public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    enum class Result {
        Held,      // this process has the folder to itself
        InUse,     // another process holds the lock; `message` says so in one line
        Unlocked,  // the lock file could not be made (a read-only folder, say); `message` says why
    };
    // Takes the lock for `dataDir`. An empty folder name is memory only: nothing to guard, so the
    // answer is Held without a file.
    Result Acquire(const std::string& dataDir, std::string& message);

    static constexpr const char* kFileName = "instance.lock";

private:
    int fd_ = -1;
};

}  // namespace platform
