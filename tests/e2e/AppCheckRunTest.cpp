#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "e2e/GameRun.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunGame;

// The real program over a copy of its content: the start-up check reads the build's manifest,
// answers from its worker thread, and a broken copy costs one error line and nothing else.
TEST(AppCheckRunTest, ABrokenCopyOfTheContentGivesTheErrorLineAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        const char* removed;  // nullptr: intact
    };
    for (const Case& c : {Case{"intact", nullptr}, Case{"one missing", "art/shop/cheer/char7.svg"}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir{"appcheck"};
        const fs::path assets = dir.Path() / "assets";
        fs::copy(SF_ASSETS_DIR, assets, fs::copy_options::recursive);
        if (c.removed != nullptr) fs::remove(assets / c.removed);
        const auto run = RunGame("--headless --scene game --seconds 2 --assets " + assets.string() + " --data-dir " +
                                 (dir.Path() / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string line = "error: Could not resolve all Firebase dependencies: ";
        if (c.removed == nullptr) {
            EXPECT_EQ(run.output.find(line), std::string::npos) << run.output;
        } else {
            EXPECT_EQ(testsupport::Count(run.output, line + "UnavailableMissing (" + c.removed + " is missing)\n"), 1u)
                << run.output;
        }
    }
}

}  // namespace
