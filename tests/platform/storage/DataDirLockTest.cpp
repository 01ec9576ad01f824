/*
 * Checks how a data folder is claimed through a lock file inside it: one holder at a time, release
 * when that holder is destroyed, and a separate result when the lock file cannot be used. Each
 * test looks at both the returned Result and the message that comes with it.
 */
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/storage/DataDirLock.h"

namespace {

namespace fs = std::filesystem;
using platform::DataDirLock;
using Result = DataDirLock::Result;

TEST(DataDirLock, OneHolderAFolderUntilItLetsGo) {
    testsupport::TempDir dir;
    std::string message;
    std::optional<DataDirLock> first(std::in_place);
    ASSERT_EQ(first->Acquire(dir.Str(), message), Result::Held) << message;
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / DataDirLock::kFileName));

    // The lock is on the open file, so even a second holder in the same process is kept out.
    DataDirLock second;
    EXPECT_EQ(second.Acquire(dir.Str(), message), Result::InUse);
    EXPECT_NE(message.find("already using the data folder " + dir.Str()), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;

    // Destroying the holder is what frees the folder, hence the optional around `first`. The
    // message is cleared so that the emptiness check below is about this call and not the refusal
    // above.
    first.reset();
    message.clear();
    EXPECT_EQ(second.Acquire(dir.Str(), message), Result::Held) << message;
    EXPECT_TRUE(message.empty()) << message;
}

TEST(DataDirLock, AnUnusableLockFileCostsALineNotTheStart) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& at);
    };
    const Case cases[] = {
        {"a FIFO, which a blocking open would wait on", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        c.make(dir.Path() / DataDirLock::kFileName);
        DataDirLock lock;
        std::string message;
        // An odd entry under the lock's name must not read as InUse, which would mean another
        // holder.
        EXPECT_EQ(lock.Acquire(dir.Str(), message), Result::Unlocked);
        EXPECT_NE(message.find((dir.Path() / DataDirLock::kFileName).string()), std::string::npos) << message;
    }
    // A store in memory has no folder to guard.
    DataDirLock none;
    std::string message;
    EXPECT_EQ(none.Acquire("", message), Result::Held);
    EXPECT_TRUE(message.empty());
}

}  // namespace
