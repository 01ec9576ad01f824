/*
 * Checks that DesktopAppSdk compares a content folder with a manifest of sizes and CRCs and
 * reports the outcome as a DependencyStatus. The static Check is tested first, on the real
 * content, on damaged copies and with bad manifests. The later tests go through
 * CheckAndFixDependencies, which answers from a worker thread. They call Join, or destroy the sdk,
 * before they read what the callback stored.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include "platform/services/DesktopAppSdk.h"

namespace {

namespace fs = std::filesystem;
using platform::DependencyStatus;
using platform::DesktopAppSdk;
using Code = DependencyStatus::Code;

const fs::path kAssets = SF_ASSETS_DIR;
const fs::path kManifest = SF_ASSETS_MANIFEST;
// Two files the game has in every build: a picture and a sound.
const char* const kPicture = "art/ui/background.svg";
const char* const kSound = "audio/button.wav";

// A copy of the game's content, to break.
class CopiedContent {
public:
    // dir_ is initialised before this body runs, so Path() can be used here. The assets folder
    // does not exist yet, and the recursive copy creates it.
    CopiedContent() { fs::copy(kAssets, Path(), fs::copy_options::recursive); }
    fs::path Path() const { return dir_.Path() / "assets"; }

private:
    testsupport::TempDir dir_{"appsdk"};
};

TEST(DesktopAppSdkTest, TheBuildsManifestMatchesTheContentItWasWrittenFrom) {
    const DependencyStatus status = DesktopAppSdk::Check(kAssets, kManifest);
    EXPECT_TRUE(status.IsAvailable()) << status.Name();
}

TEST(DesktopAppSdkTest, ABrokenCopyOfTheContentNamesWhatFailed) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt;
        Code code;
        std::string detail;  // empty: not checked
    };
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, Code::Available, ""},
        {"one byte changed",
         [](const fs::path& root) {
             // Opening for both reading and writing keeps the old content, so one byte at offset
             // 10 is replaced and the size stays the same. Only a comparison of content can notice
             // that. The case relies on that byte not being '#' already.
             std::fstream f(root / kPicture, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(10);
             f.put('#');
         },
         Code::UnavailableInvalid, std::string(kPicture) + " does not match the manifest"},
        {"grown", [](const fs::path& root) { std::ofstream(root / kPicture, std::ios::app) << "\n"; },
         Code::UnavailableInvalid, std::string(kPicture) + " does not match the manifest"},
        {"emptied", [](const fs::path& root) { std::ofstream(root / kSound, std::ios::trunc); }, Code::UnavailableInvalid,
         std::string(kSound) + " does not match the manifest"},
        {"missing", [](const fs::path& root) { fs::remove(root / kSound); }, Code::UnavailableMissing,
         std::string(kSound) + " is missing"},
        {"two missing",
         [](const fs::path& root) {
             // This row checks the code alone; TwoFailuresAreCountedAfterTheFirst checks the
             // wording for two missing files.
             fs::remove(root / kSound);
             fs::remove(root / kPicture);
         },
         Code::UnavailableMissing, ""},
        {"a file turned into a folder",
         [](const fs::path& root) {
             // Something with the right name still exists afterwards, so testing for mere
             // existence would not report the file as missing.
             fs::remove(root / kSound);
             fs::create_directory(root / kSound);
         },
         Code::UnavailableMissing, std::string(kSound) + " is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so the damage done by one row cannot reach the next.
        CopiedContent copy;
        c.breakIt(copy.Path());
        const DependencyStatus status = DesktopAppSdk::Check(copy.Path(), kManifest);
        EXPECT_EQ(status.code, c.code) << status.Name();
        if (!c.detail.empty()) {
            EXPECT_EQ(status.detail, c.detail);
        }
    }
}

TEST(DesktopAppSdkTest, TwoFailuresAreCountedAfterTheFirst) {
    CopiedContent copy;
    // The sound goes first, yet the message below names the picture: the report follows the
    // manifest and not the order of removal.
    fs::remove(copy.Path() / kSound);
    fs::remove(copy.Path() / kPicture);
    // Files are checked in the manifest's order: art/ before audio/.
    EXPECT_EQ(DesktopAppSdk::Check(copy.Path(), kManifest).Name(),
              std::string("UnavailableMissing (") + kPicture + " is missing, and 1 more)");
}

// The content here is the real one, so the fault lies in the manifest alone. Such faults must give
// UnavailableOther, which keeps them apart from missing or changed content files.
TEST(DesktopAppSdkTest, AManifestThatCannotBeTrustedFailsTheCheck) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no manifest
    };
    const Case cases[] = {
        {"no manifest", nullptr},
        {"not JSON", "{\"files\": "},
        {"no files", R"({"files": {}})"},
        {"a path out of the folder", R"({"files": {"../outside.txt": {"size": 1, "crc32": 0}}})"},
        {"an absolute path", R"({"files": {"/etc/hostname": {"size": 1, "crc32": 0}}})"},
        {"no size", R"({"files": {"art/ui/background.svg": {"crc32": 0}}})"},
        {"a negative CRC", R"({"files": {"art/ui/background.svg": {"size": 1, "crc32": -1}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir{"manifest"};
        const fs::path manifest = dir.Path() / "manifest.json";
        // The temporary stream is closed at the end of the statement, so Check reads the complete
        // text. With a null text the file is never created.
        if (c.text != nullptr) std::ofstream(manifest) << c.text;
        EXPECT_EQ(DesktopAppSdk::Check(kAssets, manifest).code, Code::UnavailableOther);
    }
}

TEST(DesktopAppSdkTest, ForContentPrefersTheContentsOwnManifest) {
    CopiedContent copy;
    // A manifest inside the content says a file the build's manifest does not know must be there.
    std::ofstream(copy.Path() / "manifest.json") << R"({"files": {"only-here.txt": {"size": 1, "crc32": 0}}})";
    // The copy is intact, so the build's manifest would give Available. An answer about
    // only-here.txt can only come from the manifest inside the content.
    const auto sdk = DesktopAppSdk::ForContent(copy.Path(), kManifest);
    std::optional<DependencyStatus> answer;
    sdk->CheckAndFixDependencies([&](const DependencyStatus& status) { answer = status; });
    // The callback writes answer without a lock, so it must not be read before Join returns.
    sdk->Join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name(), "UnavailableMissing (only-here.txt is missing)");
}

TEST(DesktopAppSdkTest, TheAnswerComesOnAWorkerThreadAndThePassedCheckGivesTheDefaultApp) {
    struct Case {
        const char* name;
        bool intact;
    };
    for (const Case& c : {Case{"intact", true}, Case{"missing file", false}}) {
        SCOPED_TRACE(c.name);
        CopiedContent copy;
        if (!c.intact) fs::remove(copy.Path() / kSound);
        DesktopAppSdk sdk(copy.Path(), kManifest);
        // There is no default app until a check has passed, even when the content is intact.
        EXPECT_EQ(sdk.DefaultApp(), nullptr);
        std::mutex mutex;
        std::optional<std::thread::id> answeredOn;
        std::optional<DependencyStatus> answer;
        bool appWhenAnswered = false;
        sdk.CheckAndFixDependencies([&](const DependencyStatus& status) {
            // Asked inside the callback to catch the state at the moment of the answer, and before
            // the lock, so the sdk is not called while the test's mutex is held.
            const bool app = sdk.DefaultApp() != nullptr;
            std::lock_guard lock(mutex);
            answeredOn = std::this_thread::get_id();
            answer = status;
            appWhenAnswered = app;
        });
        sdk.Join();
        std::lock_guard lock(mutex);
        ASSERT_TRUE(answer);
        // The test's own thread is still running, so its id cannot have been reused by the worker.
        EXPECT_NE(*answeredOn, std::this_thread::get_id());
        EXPECT_EQ(answer->IsAvailable(), c.intact);
        // The default app is there by the time the continuation hears of the passed check.
        EXPECT_EQ(appWhenAnswered, c.intact);
        EXPECT_EQ(sdk.DefaultApp() != nullptr, c.intact);
    }
}

TEST(DesktopAppSdkTest, DestroyingTheSdkWaitsForEveryCheckUnderWay) {
    CopiedContent copy;
    // Atomic because the three callbacks may overlap on different threads, and declared outside
    // the block so that they outlive the sdk whose callbacks refer to them.
    std::atomic<int> answers{0}, available{0};
    {
        DesktopAppSdk sdk(copy.Path(), kManifest);
        // There is no Join on purpose: the closing brace of the block runs the destructor, and
        // that is what has to wait.
        for (int i = 0; i < 3; ++i)
            sdk.CheckAndFixDependencies([&](const DependencyStatus& status) {
                ++answers;
                if (status.IsAvailable()) ++available;
            });
    }
    // Joined: every check has answered, with the whole content read.
    EXPECT_EQ(answers.load(), 3);
    // Three passes also show that no check was cut short by the destruction.
    EXPECT_EQ(available.load(), 3);
}

}  // namespace
