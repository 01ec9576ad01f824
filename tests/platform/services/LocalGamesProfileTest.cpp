/*
 * Checks that LocalGamesProfile keeps sign-in, scores and unlocks in a JSON file and survives bad
 * files, unwritable folders and sudden death. The tests reopen the profile on the same folder to
 * see what reached the disk, with a clock they move by hand where dates matter. For the last test
 * a forked child records scores until it is killed, and the parent reads the file afterwards. Each
 * round continues from the file the previous kill left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/services/LocalGamesProfile.h"
#include "platform/storage/KilledWriter.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalGamesProfile;

std::vector<fs::path> KeptCopies(const fs::path& dir) { return testsupport::FilesStartingWith(dir, "games_service.json.broken-"); }

// 2026-03-04 05:06 local time, so the dates read the same in every time zone.
std::time_t Moment(int day, int minute) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = 5;
    local.tm_min = minute;
    // Lets mktime work out whether daylight saving applies, so the hour stays 5 in local time.
    // Moment(5, 30) reads back as 2026-03-05 05:30.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class LocalGamesProfileTest : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / LocalGamesProfile::kFileName; }
    LocalGamesProfile Open() {
        // The clock reads the member at each call, so assigning to now also moves the time of a
        // profile that is already open.
        return LocalGamesProfile(dir.Str(), [this] { return now; });
    }

    testsupport::TempDir dir{"games_profile"};
    std::time_t now = Moment(4, 6);
};

TEST_F(LocalGamesProfileTest, KeepsTheSignInScoresAndUnlocksWithTheirDatesAcrossRuns) {
    {
        LocalGamesProfile profile = Open();
        EXPECT_FALSE(profile.SignedIn());
        EXPECT_FALSE(profile.Player().empty());
        profile.SetSignedIn(true);
        EXPECT_TRUE(profile.RecordScore("board", 50));
        now = Moment(5, 30);
        EXPECT_FALSE(profile.RecordScore("board", 50));  // not better
        EXPECT_FALSE(profile.RecordScore("board", 20));
        EXPECT_TRUE(profile.RecordScore("board", 120));
        EXPECT_TRUE(profile.RecordScore("other", 7));
        EXPECT_TRUE(profile.Unlock("first"));
        now = Moment(6, 0);
        EXPECT_FALSE(profile.Unlock("first"));  // keeps its first date
    }
    // The first profile is gone, so what follows can only have come from the file.
    LocalGamesProfile again = Open();
    EXPECT_TRUE(again.SignedIn());
    // Best score first. The second 50 and the 20 did not beat the best at that moment, so they
    // were not added, and 50 keeps its date from the first day.
    const std::vector<LocalGamesProfile::Score> scores = again.Scores("board");
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].value, 120);
    EXPECT_EQ(scores[0].date, "2026-03-05 05:30");
    EXPECT_EQ(scores[1].value, 50);
    EXPECT_EQ(scores[1].date, "2026-03-04 05:06");
    EXPECT_EQ(again.Best("other"), 7);
    EXPECT_EQ(again.Best("none"), std::nullopt);
    EXPECT_EQ(again.UnlockedOn("first"), "2026-03-05 05:30");
    EXPECT_EQ(again.UnlockedOn("second"), std::nullopt);
    // The name in the file is the one the second run reports, so a name made up anew at each start
    // would fail here.
    EXPECT_EQ(json::parse(testsupport::ReadWholeFile(File())).value("player", ""), again.Player());
}

TEST_F(LocalGamesProfileTest, AnUnreadableProfileIsKeptAsideWithOneLogLine) {
    // The length 4 keeps the two NUL bytes. Without it the string would end at {}, which is valid
    // JSON and no error. The later rows parse as well, but a value in them has the wrong type or
    // is missing.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "\xff\xfe not json"},
        {"nul tail", std::string("{}\0\0", 4)},
        {"array", "[1]"},
        {"signedIn not a bool", R"({"signedIn": 1})"},
        {"scores not a list", R"({"leaderboards": {"b": 5}})"},
        {"score without a date", R"({"leaderboards": {"b": [{"score": 5}]}})"},
        {"fractional score", R"({"leaderboards": {"b": [{"score": 5.5, "date": "d"}]}})"},
        {"date not text", R"({"achievements": {"a": 3}})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Copies kept for the previous row would spoil the count of one below.
        for (const fs::path& kept : KeptCopies(dir.Path())) fs::remove(kept);
        std::ofstream(File(), std::ios::binary) << content;
        platform::LogCapture log;
        LocalGamesProfile profile = Open();
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& line = log.Entries()[0].text;
        // rfind with position 0 tests whether the line starts with this text.
        EXPECT_EQ(line.rfind("The games service profile file " + File().string() + " was unreadable: ", 0), 0u) << line;
        EXPECT_NE(line.find("; it was kept as " + File().string() + ".broken-"), std::string::npos) << line;
        EXPECT_NE(line.find("; starting with an empty profile"), std::string::npos) << line;
        const std::vector<fs::path> kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(testsupport::ReadWholeFile(kept[0]), content);
        // The bad file was moved and not copied, so the next save starts from a clean place.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_FALSE(profile.SignedIn());
        EXPECT_TRUE(profile.Scores("b").empty());
        EXPECT_EQ(profile.UnlockedOn("a"), std::nullopt);
    }
}

TEST_F(LocalGamesProfileTest, AFolderThatCannotBeWrittenKeepsTheProfileInMemoryAndSaysSoOnce) {
    // A plain file stands where the folder should be, so saving fails for any user, root included.
    const fs::path notAFolder = dir.Path() / "file";
    std::ofstream(notAFolder) << "x";
    platform::LogCapture log;
    LocalGamesProfile profile(notAFolder.string());
    profile.SetSignedIn(true);
    profile.RecordScore("board", 3);
    EXPECT_TRUE(profile.SignedIn());
    EXPECT_EQ(profile.Best("board"), 3);
    // Both changes above fail to save, but only the first failure is logged.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("Could not save the games service profile to ", 0), 0u);
}

// Runs in the forked child until it is killed.
[[noreturn]] void RecordForever(const std::string& dir, int pipeFd) {
    platform::Log::SetStdout(false);
    LocalGamesProfile profile(dir);
    profile.SetSignedIn(true);
    const long long best = profile.Best("board").value_or(0);
    // An unlock the last kill cut off; a no-op for the others.
    for (long long score = 1; score <= best; ++score) profile.Unlock("achievement" + std::to_string(score));
    // Scores rise by one from the last one on disk, so each is a new best and gets its own entry.
    // That is why the parent can expect as many entries as the best score.
    for (long long score = best + 1;; ++score) {
        profile.RecordScore("board", score);
        profile.Unlock("achievement" + std::to_string(score));
        const char done = 1;
        // The byte goes out after both saves have returned, so the parent never counts unfinished
        // work. _exit skips the exit handlers and static destructors that the child inherited from
        // the test process.
        if (::write(pipeFd, &done, 1) != 1) ::_exit(3);
    }
}

TEST_F(LocalGamesProfileTest, KilledWriterLeavesACompleteFile) {
    // A new seed for each run varies where the kills fall; the trace prints it so that a failing
    // run can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> writes(1, 20);
    long long before = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int wanted = writes(random);
        const testsupport::KilledWriter run =
            testsupport::KillWriterAfter(wanted, [this](int pipeFd) { RecordForever(dir.Str(), pipeFd); });
        // Fewer steps than wanted mean that the child ended before it was killed, and the file
        // would then say nothing about kills.
        ASSERT_EQ(run.seen, wanted) << "the writer stopped on its own, status " << run.status;
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << run.status;

        // With exceptions switched off, a broken file gives a discarded value, so the test can
        // report it with its round and seed.
        const json file = json::parse(testsupport::ReadWholeFile(File()), nullptr, false);
        ASSERT_FALSE(file.is_discarded()) << "games_service.json does not parse";
        EXPECT_EQ(file.value("signedIn", false), true);
        const json& scores = file["leaderboards"]["board"];
        ASSERT_TRUE(scores.is_array());
        // Each reported step finished both writes, so at least that many scores and unlocks are on disk,
        // and the last score's unlock is there unless the kill fell between the two writes.
        const long long best = scores.back()["score"].get<long long>();
        // The file lists the newest score last, unlike Scores(). With 12 from earlier rounds and 5
        // steps seen, at least 17 is expected; more is possible because the child runs on until
        // the kill lands.
        EXPECT_GE(best, before + wanted);
        EXPECT_EQ(static_cast<long long>(scores.size()), best);
        const long long unlocked = static_cast<long long>(file["achievements"].size());
        // The gap never grows beyond one, because the next child first repeats the unlocks up to
        // the best score.
        EXPECT_TRUE(unlocked == best || unlocked == best - 1) << unlocked << " of " << best;
        before = best;
    }
    // Each child opened the file left by the kill before it, and none of them had to set it aside
    // as unreadable.
    EXPECT_TRUE(KeptCopies(dir.Path()).empty());
    platform::LogCapture log;
    LocalGamesProfile profile(dir.Str());
    EXPECT_EQ(profile.Best("board"), before);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
