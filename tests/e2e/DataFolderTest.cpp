/*
 * Checks what the program does with its data folder: who may use it, what a screenshot that cannot
 * be saved reports, and how much of a hand-edited settings file survives. The program runs as a
 * separate process on a prepared folder, and its exit code, output and stored settings are then
 * compared. For the lock a forked child plays the other copy, and it must report that it holds the
 * lock before the program is started.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "e2e/GameRun.h"
#include "platform/storage/DataDirLock.h"

namespace {

using testsupport::Count;
using testsupport::DataWith;
using testsupport::RunGame;
using testsupport::RunResult;

const char* kInUse = "Another copy of the game is already using the data folder";

// Holds the data folder's lock as another copy of the game would, until killed.
pid_t HoldLock(const std::string& data) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    // The lock is taken in the child, so it lives and dies with that process. The child reports
    // over the pipe with one byte, and the parent does not return until it has read it, so the
    // caller never races the lock.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        platform::DataDirLock lock;
        std::string message;
        const char held = lock.Acquire(data, message) == platform::DataDirLock::Result::Held ? 1 : 0;
        // _exit ends the child without running the exit handlers and buffered output it inherited
        // from the test program.
        if (::write(ready[1], &held, 1) != 1 || !held) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its own writing end, so a child that dies before reporting gives end
    // of file (n == 0) instead of a read that never returns. A read broken off by a signal is
    // tried again.
    char held = 0;
    ssize_t n;
    while ((n = ::read(ready[0], &held, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (n != 1 || !held) {
        // After a failed fork child is -1, and kill(-1, ...) would signal every process the user
        // may signal, hence the check. Reaping the child leaves no zombie behind.
        if (child > 0) ::kill(child, SIGKILL), ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

TEST(DataFolderTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstIsGone) {
    const std::string settings = R"({"menu": 0, "LEVELS_KEY": 4, "VIRTUAL_CURRENCY": 75})";
    const auto data = DataWith("sf_data_lock", settings);
    const std::string run = "--headless --scene game --frames 3 --data-dir " + data.string();

    const pid_t holder = HoldLock(data.string());
    ASSERT_GT(holder, 0);
    // From here to the kill the checks are EXPECTs, so a failed one still reaches the kill and the
    // holder does not outlive the test.
    const RunResult refused = RunGame(run);
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    // One line break in the whole output means one line, and that line must hold both the reason
    // and the folder's path.
    EXPECT_EQ(Count(refused.output, "\n"), 1u) << refused.output;
    EXPECT_EQ(Count(refused.output, kInUse), 1u) << refused.output;
    EXPECT_EQ(Count(refused.output, data.string()), 1u) << refused.output;
    EXPECT_EQ(testsupport::StoredSettings(data), nlohmann::json::parse(settings));

    // Another folder is not held.
    const auto other = DataWith("sf_data_lock_other", settings);
    const RunResult elsewhere = RunGame("--headless --scene game --frames 3 --data-dir " + other.string());
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.output;

    // A holder killed outright lets the next start in: the kernel drops its lock.
    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    // A signal is only sent by kill, not yet acted on. Waiting for the child makes sure it has
    // ended before the next run tries the lock.
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    const RunResult after = RunGame(run);
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(Count(after.output, kInUse), 0u) << after.output;
    EXPECT_EQ(testsupport::StoredSettings(data).value("LEVELS_KEY", 0), 4);

    std::filesystem::remove_all(data);
    std::filesystem::remove_all(other);
}

TEST(DataFolderTest, AScreenshotThatCannotBeWrittenFailsTheRunInOneLine) {
    const auto data = DataWith("sf_data_shot", R"({"menu": 0})");
    const std::string base = "--headless --scene game --data-dir " + data.string();
    const auto script = data / "shot.txt";
    struct Case {
        std::string file, reason;
    };
    // /dev/full can be opened but fails on writing, while the other two fail on opening. The /sys
    // row gives its own path as the reason, so it ties the test to no particular system error
    // text.
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {"/sys/storyframes-shot.png", "/sys/storyframes-shot.png"},  // a folder even root cannot write
        {(data / "no" / "shot.png").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const RunResult atEnd = RunGame(base + " --frames 2 --screenshot " + c.file);
        EXPECT_EQ(atEnd.exitCode, 1) << atEnd.output;
        // The game's own lines come too; the failure is the one line naming the picture.
        EXPECT_EQ(Count(atEnd.output, "screenshot"), 1u) << atEnd.output;
        // The leading line break requires the message to start a line of its own, after the game's
        // other output.
        EXPECT_EQ(Count(atEnd.output, "\nCould not write the screenshot " + c.file + ": "), 1u) << atEnd.output;
        EXPECT_EQ(Count(atEnd.output, "Could not write " + c.file), 0u) << atEnd.output;
        // Where the reason is the path itself it is expected 1 + 1 = 2 times, one of them in the
        // start of the line counted above.
        EXPECT_EQ(Count(atEnd.output, c.reason), 1u + (c.reason == c.file)) << atEnd.output;

        // The screenshot is the script's second line, hence ":2:" below. A scripted failure ends
        // with 3, one from the option with 1.
        std::ofstream(script) << "wait 0.1\nscreenshot " << c.file << "\nwait 0.1\n";
        const RunResult scripted = RunGame(base + " --script " + script.string());
        EXPECT_EQ(scripted.exitCode, 3) << scripted.output;
        EXPECT_EQ(Count(scripted.output, "screenshot"), 1u) << scripted.output;
        EXPECT_EQ(Count(scripted.output, "\n" + script.string() + ":2: could not write the screenshot " + c.file + ": "), 1u)
            << scripted.output;
        EXPECT_EQ(Count(scripted.output, "Could not write " + c.file), 0u) << scripted.output;
        EXPECT_NE(scripted.output.find(c.reason), std::string::npos) << scripted.output;
    }
    EXPECT_FALSE(std::filesystem::exists("/sys/storyframes-shot.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "no"));
    std::filesystem::remove_all(data);
}

TEST(DataFolderTest, OneHandEditedValueCostsNoProgress) {
    struct Case {
        const char* name;
        const char* edit;     // what stands in the file besides the coins and an owned buddy
        const char* namedKey;  // the key a log line names
    };
    // In the first two rows the level itself has the wrong form and must still count as 3; in the
    // others the level is good and a neighbour is odd. 8589934592 is 2 to the power 33.
    const Case cases[] = {
        {"the level as a fraction", R"("LEVELS_KEY": 3.0)", "\"LEVELS_KEY\""},
        {"the level as text", R"("LEVELS_KEY": "3")", "\"LEVELS_KEY\""},
        {"a boolean beside it", R"("LEVELS_KEY": 3, "sound": true)", "\"sound\""},
        {"a number beyond 32 bits beside it", R"("LEVELS_KEY": 3, "gems": 8589934592)", "\"gems\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = DataWith("sf_data_edit", std::string(R"({"menu": 0, "VIRTUAL_CURRENCY": 250, "char3": 1, )") + c.edit + "}");
        const RunResult run = testsupport::PlayScript(data, "wait 1\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto dumps = testsupport::Dumps(run.output);
        ASSERT_EQ(dumps.size(), 1u) << run.output;
        EXPECT_EQ(dumps[0]["level"]["name"], "Level3");
        EXPECT_EQ(dumps[0]["settings"]["VIRTUAL_CURRENCY"], 250);
        EXPECT_EQ(dumps[0]["settings"]["char3"], 1);
        EXPECT_EQ(Count(run.output, std::string("the value of ") + c.namedKey), 1u) << run.output;
        EXPECT_EQ(Count(run.output, "starting with default settings"), 0u) << run.output;
        std::filesystem::remove_all(data);
    }
}

}  // namespace
