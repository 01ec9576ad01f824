/*
 * Exercises the file helpers against the real file system: replacing a file as a whole, clearing
 * temporaries that dead writers left, and reading without being held up by FIFOs or devices.
 * Failures come from real conditions such as /dev/full, a file size limit in a forked child and
 * the process id of a reaped child. The write and cleanup tests compare the full folder listing,
 * so a stray temporary makes them fail.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

using testsupport::Mentions;

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(path, "first", error)) << error;
    ASSERT_TRUE(platform::WriteFileAtomically(path, "second", error)) << error;
    EXPECT_EQ(testsupport::ReadWholeFile(path), "second");
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::set<std::string>{"shot.png"});
}

TEST(WriteFileAtomically, FailuresSayWhyAndLeaveNoFile) {
    TempDir dir;
    fs::create_directory(dir.Path() / "folder");
    struct Case {
        std::string path;
        std::string reason;
    };
    // The last reason is the path itself, so that case checks that the message names its target,
    // not which system error it gives.
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {(dir.Path() / "missing" / "file").string(), "No such file or directory"},
        {(dir.Path() / "folder").string(), "Is a directory"},
        // Not even root may make files here.
        {"/sys/storyframes-file", "/sys/storyframes-file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::WriteFileAtomically(c.path, "data", error)) << c.path;
        EXPECT_TRUE(Mentions(error, c.reason)) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::set<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(dir.Path() / "folder"));
    EXPECT_FALSE(fs::exists("/sys/storyframes-file"));
}

TEST(WriteFileAtomically, AFullDiskKeepsTheEarlierFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(path, "earlier", error)) << error;
    // A file size limit makes the disk look full to this child alone.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit so that it does not run the rest of the test program. Its
    // code tells the parent which step went wrong: 2 the limit, 3 a write that succeeded, 4 the
    // message.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past 16 bytes fails with an error instead of killing the
        // child, so 4096 bytes cannot fit.
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        std::string why;
        if (platform::WriteFileAtomically(path, std::string(4096, 'x'), why)) ::_exit(3);
        ::_exit(Mentions(why, "File too large") && Mentions(why, path) ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testsupport::ReadWholeFile(path), "earlier");
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::set<std::string>{"shot.png"});
}

TEST(RemoveStaleTemporaries, RemovesOnlyWhatAGoneWriterLeft) {
    TempDir dir;
    // Gives a process id that belonged to a real process and is now free. Without the waitpid the
    // child would stay in the process table as a zombie.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);

    // The names carry a process id and then a number. If `gone` is 4711, settings.json.tmp-4711-7
    // must go, while other.json.tmp-4711-1 stays because it belongs to another target; names with
    // a running process's id, or with no id at all, stay too.
    const std::string mine = "settings.json.tmp-" + std::to_string(::getpid()) + "-4";
    const std::string parent = "settings.json.tmp-" + std::to_string(::getppid()) + "-0";
    const std::string left = "settings.json.tmp-" + std::to_string(gone) + "-7";
    for (const std::string& name : {std::string("settings.json"), std::string("settings.json.tmp"), mine, parent, left,
                                    std::string("settings.json.tmp-x-1"), std::string("other.json.tmp-") + std::to_string(gone) + "-1"})
        std::ofstream(dir.Path() / name) << "x";
    platform::RemoveStaleTemporaries((dir.Path() / "settings.json").string());
    EXPECT_EQ(testsupport::FileNames(dir.Path()), (std::set<std::string>{"settings.json", mine, parent, "settings.json.tmp-x-1",
                                                         "other.json.tmp-" + std::to_string(gone) + "-1"}));
}

TEST(ReadRegularFile, ReadsFilesAndRefusesEverythingElse) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "text";
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0644), 0);
    struct Case {
        std::string path;
        bool missing;
        std::string content, error;
    };
    // A path below a plain file counts as missing, just like an absent one, and missing carries no
    // error text. Reading /dev/zero to its end would not finish, so it has to be refused by type.
    const Case cases[] = {
        {(dir.Path() / "file").string(), false, "text", ""},
        {(dir.Path() / "none").string(), true, "", ""},
        {(dir.Path() / "file" / "below").string(), true, "", ""},
        {(dir.Path() / "fifo").string(), false, "", "it is a FIFO, not a regular file"},
        {dir.Str(), false, "", "it is a folder, not a regular file"},
        {"/dev/zero", false, "", "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        const platform::FileRead read = platform::ReadRegularFile(c.path);
        EXPECT_EQ(read.missing, c.missing) << c.path;
        EXPECT_EQ(read.content, c.content) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
    }
}

}  // namespace
