/*
 * Runs the program headless and checks its exit code and, for the refusals, the whole of its
 * stdout and stderr. The fixture holds one folder with the data folder, the captured stderr and
 * whatever scripts or content a test writes. Refused options and scripts share one table type and
 * one check, while the content tests rebuild a small assets folder for each case and pass it with
 * --assets. The expected lines carry exact limits, byte offsets and line numbers, so changing a
 * limit or a message means changing them here too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/RunGame.h"
#include "platform/TempDir.h"

// Bad input on the command line, in scripts and in content never hangs or crashes the program:
// each gives one clear line on stderr and a non-zero exit.
namespace {

using testsupport::RunGameSplit;
using testsupport::SplitRunResult;
using testsupport::TempDir;

class BadInputTest : public ::testing::Test {
protected:
    SplitRunResult Run(const std::string& arguments) {
        return RunGameSplit("--headless --data-dir " + (dir.Path() / "data").string() + " " + arguments,
                            (dir.Path() / "stderr.txt").string());
    }
    // Creates missing parent folders, replaces a file of the same name and returns the full path.
    // Binary mode keeps the bytes exactly as given, and the temporary stream is closed at the end
    // of its statement, so the text is on disk before the program is run.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // A small content folder: this build list, an empty scene "start" and build settings.
    void WriteContent(const std::string& buildList) {
        Write("assets/scenes/build.json", buildList);
        Write("assets/scenes/start.json", R"({"objects": []})");
        Write("assets/config/build_settings.json",
              R"({"LEADERBOARD_ID": "", "FB_PAGE": "", "RATE_URL": "", "MORE": "", "PROBE_URL": "",)"
              R"( "ADS_ANDROID_KEY": "", "ADS_IOS_KEY": "", "ACHIEVEMENT_ID_1": "", "ACHIEVEMENT_ID_2": "",)"
              R"( "ACHIEVEMENT_ID_3": "", "ACHIEVEMENT_ID_4": "", "ACHIEVEMENT_ID_5": "", "ACHIEVEMENT_ID_6": "",)"
              R"( "ACHIEVEMENT_ID_7": ""})");
    }

    TempDir dir{"bad-input"};
};

struct Refusal {
    // Options in the first test, a script's path in the second and the script's own text in the
    // third; each test builds its command line from it.
    std::string arguments;
    int exitCode;
    std::string line;  // the whole of stderr
};

// Compares whole streams, so a second line on stderr or anything at all on stdout fails the case.
// The checks are EXPECTs, which lets the remaining rows of a table run after one has failed.
void ExpectRefused(const Refusal& c, const SplitRunResult& run) {
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(run.errors, c.line) << c.arguments;
    EXPECT_EQ(run.output, "") << c.arguments;
}

TEST_F(BadInputTest, NumberOptionsRefuseNaNInfinityAndNameTheirRange) {
    const std::string help = " (see --help)\n";
    // Two exit codes apply: 105 for the options that take a single number, whose line ends by
    // pointing to --help, and 2 for --size, whose line does not. The --size rows lie just past the
    // upper limit (16385) and well below the lower one (1).
    const Refusal cases[] = {
        {"--fps nan", 105, "--fps: takes a number of frames per second from 1 to 1000, not \"nan\"" + help},
        {"--fps inf", 105, "--fps: takes a number of frames per second from 1 to 1000, not \"inf\"" + help},
        {"--fps 0", 105, "--fps: takes a number of frames per second from 1 to 1000, not \"0\"" + help},
        {"--frames -1", 105, "--frames: takes a whole number of frames, 0 or more, not \"-1\"" + help},
        {"--frames 2.5", 105, "--frames: takes a whole number of frames, 0 or more, not \"2.5\"" + help},
        {"--seconds nan", 105, "--seconds: takes a number of seconds, 0 or more, not \"nan\"" + help},
        {"--seconds inf", 105, "--seconds: takes a number of seconds, 0 or more, not \"inf\"" + help},
        {"--size 1x1", 2, "--size takes WxH, each side from 16 to 16384 pixels, such as 540x960, not \"1x1\"\n"},
        {"--size 16385x20", 2,
         "--size takes WxH, each side from 16 to 16384 pixels, such as 540x960, not \"16385x20\"\n"},
    };
    // The added --frames 1 sets a frame limit for the run in case the option under test is
    // accepted after all.
    for (const Refusal& c : cases) ExpectRefused(c, Run(c.arguments + " --frames 1"));
}

TEST_F(BadInputTest, ScriptsAreReadOnlyFromRegularFilesUpToOneMegabyte) {
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here, so a program that simply opened its script would hang. /dev/zero is the opposite
    // trap: it can be read without end.
    ASSERT_EQ(::mkfifo((dir.Path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path() / "folder");
    // Comment lines are cheap to parse; only the size is wrong.
    const std::string large = Write("large.txt", std::string((1 << 20) - 5, '#') + "\nquit\n");
    // The ending "\nquit\n" is 6 bytes, so this file is exactly 1 << 20 = 1048576 bytes and must
    // play. The file above has one more '#' and is one byte too large.
    const std::string limit = Write("limit.txt", std::string((1 << 20) - 6, '#') + "\nquit\n");
    const std::string d = dir.Str();
    const Refusal cases[] = {
        {"/dev/zero", 2, "Cannot read the script /dev/zero: it is a device, not a file\n"},
        {d + "/folder", 2, "Cannot read the script " + d + "/folder: it is a folder, not a file\n"},
        {d + "/pipe", 2, "Cannot read the script " + d + "/pipe: it is a pipe, not a file\n"},
        {d + "/missing.txt", 2, "Cannot read the script " + d + "/missing.txt: No such file or directory\n"},
        {large, 2, "Cannot read the script " + large + ": it is larger than 1 MB\n"},
    };
    for (const Refusal& c : cases) ExpectRefused(c, Run("--scene smoke --script " + c.arguments));
    const SplitRunResult fits = Run("--scene smoke --script " + limit);
    EXPECT_EQ(fits.exitCode, 0) << fits.errors;
}

TEST_F(BadInputTest, ScriptNumbersThatWouldNeverFinishAreRefusedWithTheirLine) {
    const std::string script = dir.Str() + "/script.txt";
    // The bad line's number counts from 1, so the nan on the second line gives ":2:". 1e400 is
    // beyond the range of a double and gets the same line as inf. 9223372036854775807 still fits a
    // signed 64-bit integer, so there it is the range of the command that refuses it. Bytes that
    // cannot be printed appear in the message as \x escapes.
    const Refusal cases[] = {
        {"frames 1\nwait nan\n", 3, script + ":2: wait needs a number of seconds, not \"nan\"\n"},
        {"wait inf\n", 3, script + ":1: wait needs a number of seconds from 0 to 3600, not \"inf\"\n"},
        {"wait 1e400\n", 3, script + ":1: wait needs a number of seconds from 0 to 3600, not \"1e400\"\n"},
        {"frames 9223372036854775807\n", 3,
         script + ":1: frames needs a whole number from 0 to 1000000, not \"9223372036854775807\"\n"},
        {"frames -1\n", 3, script + ":1: frames needs a whole number from 0 to 1000000, not \"-1\"\n"},
        {"\x01\x02\x80\n", 3, script + ":1: unknown command \"\\x01\\x02\\x80\"\n"},
    };
    for (const Refusal& c : cases) {
        Write("script.txt", c.arguments);
        ExpectRefused(c, Run("--scene smoke --script " + script));
    }
}

TEST_F(BadInputTest, AScriptWithAByteOrderMarkAndAKeyNameWithSpacesPlays) {
    // The three leading bytes are the UTF-8 byte order mark. A hex escape in a C++ literal takes
    // in every hex digit that follows, and this one ends only because 'k' is not one; a command
    // starting with a to f would need the literal split in two.
    const std::string script = Write("script.txt", "\xEF\xBB\xBFkey Left Shift\nframes 2\nquit\n");
    const SplitRunResult run = Run("--scene smoke --script " + script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// Lines about content that stops the start go to stderr; those of a start that goes on stay on
// stdout.
TEST_F(BadInputTest, ContentThatStopsTheStartIsReportedOnStderr) {
    struct Start {
        const char* arguments;
        const char* buildList;
        const char* templateText;  // templates/Thing.json, or null
        int exitCode;
        std::string output;
        std::string errors;
    };
    // The first row is the start that goes on: "gone" has no file but "start" does, so the exit
    // code is 0 and the line is expected on stdout. The other rows end with 1 and an empty stdout.
    const Start cases[] = {
        {"", R"({"scenes": ["start", "gone"]})", nullptr, 0,
         "assets/scenes/build.json: scenes[1] \"gone\": there is no scene file assets/scenes/gone.json\n", ""},
        {"--scene nowhere", R"({"scenes": ["start"]})", nullptr, 1, "",
         "There is no scene named \"nowhere\"; the current scene stays\n"},
        {"", R"({"scenes": ["start"]})", R"({"name": "Thing", "components": [{"type": "Sofa"}]})", 1, "",
         "assets/templates/Thing.json: root \"Thing\" > components[0]: unknown component type \"Sofa\"\n"},
        {"", R"({"scenes": []})", nullptr, 1, "",
         "No scenes in " + (dir.Path() / "assets").string() + "/scenes/build.json\n"},
    };
    for (const Start& c : cases) {
        // Clears the previous case's content. Without this the row with an empty scene list would
        // still find the Thing.json of the row before it, with its unknown component.
        std::filesystem::remove_all(dir.Path() / "assets");
        WriteContent(c.buildList);
        if (c.templateText != nullptr) Write("assets/templates/Thing.json", c.templateText);
        const SplitRunResult run = Run(std::string(c.arguments) + " --frames 1 --assets " + (dir.Path() / "assets").string());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << c.buildList;
        EXPECT_EQ(run.output, c.output) << c.arguments << c.buildList;
        EXPECT_EQ(run.errors, c.errors) << c.arguments << c.buildList;
    }
}

// `depth` copies of `open`, then `inner`, then as many of `close`.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    // A depth of 2 with "[", "" and "]" gives "[[]]". Reserving the full length first avoids
    // repeated copying while the text grows to hundreds of thousands of bytes or more.
    std::string text;
    text.reserve((open.size() + close.size()) * static_cast<size_t>(depth) + inner.size());
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Content nested far deeper than the stack could follow (arrays, objects, a tree of children)
// stops the start with one line, the program still standing.
TEST_F(BadInputTest, DeeplyNestedContentGivesOneLineOnStderr) {
    constexpr int kDepth = 100000;
    const std::string arrays = Nested("[", "", "]", kDepth);
    const std::string objects = Nested("{\"a\":", "1", "}", kDepth);
    const std::string children = "{\"name\":\"Root\",\"children\":" +
                                 Nested("[{\"name\":\"C\",\"children\":", "[]", "}]", kDepth) + "}";
    struct Deep {
        std::string file;
        std::string text;
        std::string line;
    };
    const std::string tooDeep = "nested deeper than 256 arrays and objects\n";
    // Each offset is the byte, counted from 1, that opens level 257. Arrays take 1 byte a level:
    // 257. Objects take 5: 256 * 5 + 1 = 1281. For the children the root is level 1 in 26 bytes
    // and each 24-byte step opens two levels, so the limit falls on the second byte of step 128:
    // 26 + 127 * 24 + 2 = 3076. In the scene, {"objects": is level 1 in 11 bytes, so it is the
    // 256th bracket: 11 + 256 = 267.
    const Deep cases[] = {
        {"templates/Deep.json", arrays, "assets/templates/Deep.json: bad JSON at byte 257: " + tooDeep},
        {"templates/Deep.json", objects, "assets/templates/Deep.json: bad JSON at byte 1281: " + tooDeep},
        {"templates/Deep.json", children, "assets/templates/Deep.json: bad JSON at byte 3076: " + tooDeep},
        {"scenes/start.json", "{\"objects\":" + arrays + "}",
         "assets/scenes/start.json: bad JSON at byte 267: " + tooDeep},
    };
    for (const Deep& c : cases) {
        std::filesystem::remove_all(dir.Path() / "assets");
        // Comes before the deep file is written, because the last case replaces the empty
        // start.json made here.
        WriteContent(R"({"scenes": ["start"]})");
        Write("assets/" + c.file, c.text);
        const SplitRunResult run = Run("--frames 1 --assets " + (dir.Path() / "assets").string());
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(run.errors, c.line) << c.file;
        EXPECT_EQ(run.output, "") << c.file;
    }
}

}  // namespace
