#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/TempDir.h"

#include "platform/log/Log.h"
#include "platform/storage/DataDir.h"
#include "platform/system/Backend.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::ResolveDataDir;

using testsupport::TempDir;

// A program of the tests' own, so no run here reads or writes the game's folders.
const platform::Identity kIdentity{"Data Folder Test", "TestMaker", "DataDirTest", "SF_DATA_DIR_TEST"};

// The per-user folder as a real run finds it.
platform::Desktop& SystemDesktop() {
    static const std::shared_ptr<platform::Backend> backend = platform::OffscreenBackend();
    return backend->GetDesktop();
}

// A desktop that has no per-user folder to offer.
class NoFolderDesktop final : public platform::Desktop {
public:
    bool OpenUrl(const std::string&, std::string&) override { return false; }
    bool SetClipboardText(const std::string&, std::string&) override { return false; }
    std::string ClipboardText() override { return {}; }
    std::string UserDataFolder(const std::string&, const std::string&, std::string& error) override {
        ++asked;
        error = "no home folder";
        return {};
    }
    int asked = 0;
};

// Sets (or, with nullopt, removes) an environment variable and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> old_;
};

struct ChoiceCase {
    const char* name;
    const char* commandLine;          // relative to the test folder; nullptr = none given
    const char* env;                  // relative to the test folder; nullptr = unset
    const char* expected;             // relative to the test folder
    const char* notCreated = nullptr;  // relative to the test folder
    bool exists = false;              // the folder is there before the call
};

class DataDirChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    TempDir dir;
};

TEST_P(DataDirChoiceTest, PicksAndCreatesTheFolder) {
    const ChoiceCase& c = GetParam();
    auto under = [&](const char* relative) { return (dir.Path() / relative).string(); };
    if (c.exists) {
        fs::create_directories(under(c.expected));
        std::ofstream(dir.Path() / c.expected / "keep.txt") << "data";
    }
    ScopedEnv env(kIdentity.dataDirEnv.c_str(), c.env ? std::optional<std::string>(under(c.env)) : std::nullopt);
    LogCapture log;

    const std::string result = ResolveDataDir(c.commandLine ? under(c.commandLine) : "", kIdentity, SystemDesktop());

    EXPECT_EQ(result, (dir.Path() / c.expected).lexically_normal().string());
    EXPECT_TRUE(fs::is_directory(result));
    if (c.notCreated) {
        EXPECT_FALSE(fs::exists(dir.Path() / c.notCreated));
    }
    if (c.exists) {
        EXPECT_TRUE(fs::exists(fs::path(result) / "keep.txt"));
    }
    EXPECT_TRUE(log.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirChoiceTest,
    ::testing::Values(ChoiceCase{"CommandLineWinsOverEnvironment", "cmd", "env", "cmd", "env"},
                      ChoiceCase{"EnvironmentWithoutCommandLine", nullptr, "env/nested/deeper", "env/nested/deeper"},
                      ChoiceCase{"TrailingSlashesDropped", "cmd//", nullptr, "cmd"},
                      ChoiceCase{"EnvironmentTrailingSlashDropped", nullptr, "env/", "env"},
                      ChoiceCase{"ExistingFolderKept", "cmd", nullptr, "cmd", nullptr, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(DataDirTest, RelativeFolderBecomesAbsolute) {
    TempDir dir;
    ScopedEnv env(kIdentity.dataDirEnv.c_str(), std::nullopt);
    const fs::path previous = fs::current_path();
    fs::current_path(dir.Path());
    const fs::path here = fs::current_path();
    const std::string result = ResolveDataDir("saves/slot", kIdentity, SystemDesktop());
    fs::current_path(previous);

    EXPECT_EQ(result, (here / "saves" / "slot").string());
    EXPECT_TRUE(fs::is_directory(result));
}

TEST(DataDirTest, UnusableFolderGivesEmptyAndOneLogLine) {
    TempDir dir;
    const fs::path file = dir.Path() / "plain-file";
    std::ofstream(file) << "not a folder";

    for (const fs::path& bad : {file, file / "inside"}) {
        SCOPED_TRACE(bad.string());
        LogCapture log;
        EXPECT_EQ(ResolveDataDir(bad.string(), kIdentity, SystemDesktop()), "");
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].text.find(bad.string()), std::string::npos) << log.Entries()[0].text;
    }
    // The file in the way was left alone.
    std::string content;
    std::getline(std::ifstream(file), content);
    EXPECT_EQ(content, "not a folder");
}

TEST(DataDirTest, FallsBackToThePerUserFolder) {
    TempDir dir;
    // An empty variable counts as unset. Point the per-user location into the test folder so the
    // test leaves the real home folder alone.
    ScopedEnv env(kIdentity.dataDirEnv.c_str(), std::string());
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());
#ifndef __linux__
    if (std::getenv("HOME") == nullptr) GTEST_SKIP() << "no HOME to find a per-user folder in";
#endif
    const std::string result = ResolveDataDir("", kIdentity, SystemDesktop());
    ASSERT_FALSE(result.empty());
    EXPECT_TRUE(fs::is_directory(result));
    EXPECT_NE(result.back(), '/');
#ifdef __linux__
    // The per-user folder is named after the identity's maker and app.
    EXPECT_EQ(result, (dir.Path() / "xdg" / "TestMaker" / "DataDirTest").string());
#endif
}

TEST(DataDirTest, NoPerUserFolderKeepsSettingsInMemoryWithOneLine) {
    ScopedEnv env(kIdentity.dataDirEnv.c_str(), std::nullopt);
    NoFolderDesktop desktop;
    LogCapture log;
    EXPECT_EQ(ResolveDataDir("", kIdentity, desktop), "");
    EXPECT_EQ(desktop.asked, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Could not find a folder for saved data (no home folder); settings will not be saved this run");

    // A folder named on the command line needs no per-user folder.
    TempDir dir;
    EXPECT_EQ(ResolveDataDir((dir.Path() / "cmd").string(), kIdentity, desktop), (dir.Path() / "cmd").string());
    EXPECT_EQ(desktop.asked, 1);
}

TEST(DataDirTest, IdentityDecidesTheVariableAndThePerUserFolder) {
    TempDir dir;
    ScopedEnv env(kIdentity.dataDirEnv.c_str(), (dir.Path() / "env").string());
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());

    // Without a variable of its own, a program ignores another's.
    platform::Identity noVariable = kIdentity;
    noVariable.dataDirEnv.clear();
    const std::string result = ResolveDataDir("", noVariable, SystemDesktop());
    EXPECT_FALSE(result.empty());
    EXPECT_FALSE(fs::exists(dir.Path() / "env"));

    // Without an app name there is no per-user folder to fall back on: memory only, said once.
    platform::Identity nameless = noVariable;
    nameless.appName.clear();
    LogCapture log;
    EXPECT_EQ(ResolveDataDir("", nameless, SystemDesktop()), "");
    EXPECT_EQ(log.Entries().size(), 1u);
    // A folder on the command line still works for it.
    EXPECT_EQ(ResolveDataDir((dir.Path() / "cmd").string(), nameless, SystemDesktop()), (dir.Path() / "cmd").string());
}

}  // namespace

// The cache folder: each source in turn, absolute and not created until something is written.
struct CacheChoiceCase {
    const char* name;
    const char* commandLine;  // relative to the test folder; nullptr = none given
    const char* own;          // the game's variable, relative to the test folder; nullptr = unset
    const char* xdg;          // XDG_CACHE_HOME as given ("@" prefix: relative to the test folder)
    const char* expected;     // relative to the test folder
};

class CacheDirChoiceTest : public ::testing::TestWithParam<CacheChoiceCase> {
protected:
    TempDir dir{"cache-choice"};
};

TEST_P(CacheDirChoiceTest, PicksTheFolderWithoutMakingIt) {
    const CacheChoiceCase& c = GetParam();
    auto under = [&](const char* relative) { return (dir.Path() / relative).string(); };
    auto given = [&](const char* value) -> std::optional<std::string> {
        if (value == nullptr) return std::nullopt;
        return value[0] == '@' ? under(value + 1) : std::string(value);
    };
    ScopedEnv own("SF_CACHE_DIR_TEST", given(c.own));
    ScopedEnv xdg("XDG_CACHE_HOME", given(c.xdg));
    ScopedEnv home("HOME", under("home"));

    const std::string result = platform::ResolveCacheDir(c.commandLine ? under(c.commandLine) : "", "SF_CACHE_DIR_TEST", "sf-test");

    EXPECT_EQ(result, (dir.Path() / c.expected).lexically_normal().string());
    EXPECT_FALSE(fs::exists(result));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CacheDirChoiceTest,
    ::testing::Values(CacheChoiceCase{"CommandLineFirst", "cmd/", "@own", "@xdg", "cmd"},
                      CacheChoiceCase{"OwnVariableBeforeXdg", nullptr, "@own", "@xdg", "own"},
                      CacheChoiceCase{"XdgCacheHome", nullptr, nullptr, "@xdg", "xdg/sf-test"},
                      CacheChoiceCase{"EmptyOwnVariableIgnored", nullptr, "", "@xdg", "xdg/sf-test"},
                      CacheChoiceCase{"RelativeXdgIgnored", nullptr, nullptr, "relative/cache", "home/.cache/sf-test"},
                      CacheChoiceCase{"HomeCacheLast", nullptr, nullptr, nullptr, "home/.cache/sf-test"}),
    [](const ::testing::TestParamInfo<CacheChoiceCase>& info) { return std::string(info.param.name); });

TEST(CacheDirTest, NoHomeAndNothingGivenMeansNoCache) {
    ScopedEnv own("SF_CACHE_DIR_TEST", std::nullopt);
    ScopedEnv xdg("XDG_CACHE_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    EXPECT_EQ(platform::ResolveCacheDir("", "SF_CACHE_DIR_TEST", "sf-test"), "");
}
