#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "e2e/RunGame.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunGame;

// The built program placed at `at`: a hard link where the file system allows, else a copy. The
// program then sees `at`'s folder as its own, as an installed or unpacked copy would.
void PlaceProgram(const fs::path& at) {
    fs::create_directories(at.parent_path());
    std::error_code ec;
    fs::create_hard_link(SF_BINARY, at, ec);
    if (ec) fs::copy_file(SF_BINARY, at);
}

// A folder that looks like content (it has scenes/) but holds none: a run started from it fails,
// so a run that plays shows that another folder was taken.
void PlaceDecoy(const fs::path& at) { fs::create_directories(at / "scenes"); }

// Without --assets the program takes an `assets` folder beside itself, else the installed place
// found from its own folder; --assets overrides both.
TEST(InstallLayoutTest, TheProgramFindsItsContentBesideItselfOrInTheInstalledPlace) {
    struct Case {
        const char* name;
        const char* program;  // under the scratch root
        const char* real;     // where the content is linked, "" for nowhere
        const char* decoy;    // an empty look-alike, "" for none
        bool overrideAssets;
    };
    const Case cases[] = {
        {"build folder", "build/storyframes", "build/assets", "share/games/storyframes", false},
        {"installed", "usr/games/storyframes", "usr/share/games/storyframes", "", false},
        {"installed, beside wins", "usr/games/storyframes", "usr/games/assets", "usr/share/games/storyframes", false},
        {"--assets over both", "usr/games/storyframes", "", "usr/games/assets", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir{"layout"};
        const fs::path program = dir.Path() / c.program;
        PlaceProgram(program);
        if (*c.real) {
            fs::create_directories((dir.Path() / c.real).parent_path());
            fs::create_directory_symlink(SF_ASSETS_DIR, dir.Path() / c.real);
        }
        if (*c.decoy) PlaceDecoy(dir.Path() / c.decoy);
        std::string arguments = "--headless --scene smoke --seconds 1 --data-dir " + (dir.Path() / "data").string();
        if (c.overrideAssets) arguments += " --assets " + std::string(SF_ASSETS_DIR);
        const auto run = RunGame("env " + program.string() + " " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "tick 1\n");
    }
}

TEST(InstallLayoutTest, NoContentAnywhereIsOneLineNamingThePlacesAndTheOption) {
    testsupport::TempDir dir{"layout"};
    const fs::path program = dir.Path() / "usr" / "games" / "storyframes";
    PlaceProgram(program);
    const auto run = RunGame("env " + program.string() + " --headless --frames 1 --data-dir " + (dir.Path() / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    const fs::path installed = (program.parent_path() / SF_INSTALLED_ASSETS).lexically_normal();
    EXPECT_EQ(installed, dir.Path() / "usr" / "share" / "games" / "storyframes");
    EXPECT_EQ(run.output, "Cannot find the game's content in " + (program.parent_path() / "assets").string() + " or " +
                              installed.string() + "; name its folder with --assets\n");
}

const std::regex kVersionLine{R"(Story Frames ([0-9]+\.[0-9]+\.[0-9]+) \(commit ([0-9a-f]{7,}(-modified)?|unknown)\))"};

// --version and the log's first line both name the version and the commit; the window-less run
// keeps the line out of stdout, which carries the run's own output.
TEST(InstallLayoutTest, VersionOptionAndTheLogsFirstLineNameTheBuild) {
    const auto version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0) << version.output;
    ASSERT_FALSE(version.output.empty());
    ASSERT_EQ(version.output.back(), '\n');
    const std::string line = version.output.substr(0, version.output.size() - 1);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, kVersionLine)) << line;
    EXPECT_EQ(match[1], SF_VERSION);

    testsupport::TempDir dir{"version"};
    const fs::path log = dir.Path() / "run.log";
    for (int runs = 1; runs <= 2; ++runs) {
        const auto run = RunGame("--headless --scene smoke --seconds 1 --log " + log.string() + " --data-dir " +
                                 (dir.Path() / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "tick 1\n");
    }
    // The file is appended to: each run's part begins with the line.
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), line + "\ntick 1\n" + line + "\ntick 1\n");
}

}  // namespace
