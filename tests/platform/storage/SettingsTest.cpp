/*
 * Exercises the settings store through its file: values set in one Settings must come back from
 * another opened on the same folder, whether Flush or destruction wrote them. Other tests put a
 * damaged, mixed or odd file in place first, then check what is loaded, what is kept aside under a
 * settings.json.broken- name and what is logged; there the LogCapture has to exist before the
 * store opens, since loading does the logging. The last tests fork writers, kill or race them, and
 * check that the file read back is complete.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempDir.h"
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/storage/KilledWriter.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LogCapture;
using platform::FileRead;
using platform::Settings;

using testsupport::Mentions;
using testsupport::TempDir;

// Binary mode lets NUL bytes and invalid UTF-8 reach the disk as given. The stream closes on
// return, so a Settings opened next sees the whole content.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::vector<fs::path> KeptCopies(const fs::path& dir) { return testsupport::FilesStartingWith(dir, "settings.json.broken-"); }


class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path File() const { return dir.Path() / "settings.json"; }
};

TEST_F(SettingsTest, ValuesSurviveReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -42}, {"min", INT_MIN}, {"max", INT_MAX}};
    struct Text {
        std::string key, value;
        int asInt;  // what GetInt(key, 1) reads
    };
    const std::vector<Text> strings = {
        {"empty", "", 1},
        {"quoted", "Ada \"the\" player\n\tback\\slash", 1},
        {"unicode", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93", 1},
        {"long", std::string(5000, 'x'), 1},
        {"digits", "123", 123},
    };
    {
        Settings settings(dir.Str());
        for (const auto& [key, value] : ints) settings.SetInt(key, value);
        for (const auto& text : strings) settings.SetString(text.key, text.value);
        // No Flush here: going away must write what is pending.
    }
    Settings reopened(dir.Str());
    EXPECT_FALSE(reopened.Dirty());
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(reopened.GetInt(key, 1), value) << key;
        EXPECT_EQ(reopened.GetString(key), "") << key;
    }
    for (const auto& text : strings) {
        EXPECT_EQ(reopened.GetString(text.key), text.value) << text.key;  // "123" stays a string
        EXPECT_EQ(reopened.GetInt(text.key, 1), text.asInt) << text.key;
    }
    // 4 ints and 5 texts make 9 entries: reading with a default, or reading a text as an int, has
    // added none.
    EXPECT_EQ(reopened.ToJson().size(), ints.size() + strings.size());
}

TEST_F(SettingsTest, MissingAndMismatchedKeysReadAsDefaults) {
    Settings settings(dir.Str());
    settings.SetInt("number", 5);
    settings.SetString("text", "5");

    EXPECT_TRUE(settings.HasKey("number"));
    EXPECT_TRUE(settings.HasKey("text"));
    EXPECT_FALSE(settings.HasKey("absent"));

    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetInt("absent", 7), 7);
    EXPECT_EQ(settings.GetString("absent"), "");
    EXPECT_EQ(settings.GetInt("number", 7), 5);

    EXPECT_EQ(settings.GetInt("text"), 5);  // a number written as text is that number
    EXPECT_EQ(settings.GetString("text"), "5");
    // The same key no longer spells a number, so GetInt falls back to its default: 0 when none is
    // passed, otherwise the 7 given here.
    settings.SetString("text", "five");
    EXPECT_EQ(settings.GetInt("text"), 0);
    EXPECT_EQ(settings.GetInt("text", 7), 7);
    EXPECT_EQ(settings.GetString("number"), "");

    // A key can change type; the old value is gone.
    settings.SetString("number", "five");
    EXPECT_EQ(settings.GetInt("number", -1), -1);
    EXPECT_EQ(settings.GetString("number"), "five");
}

TEST_F(SettingsTest, OnlyRealChangesMakeTheStoreDirty) {
    Settings settings(dir.Str());
    EXPECT_FALSE(settings.Dirty());

    settings.SetInt("a", 1);
    settings.SetString("b", "x");
    EXPECT_TRUE(settings.Dirty());
    EXPECT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::set<std::string>{"settings.json"});  // no temporary left behind

    // Storing an equal value of the same type is no change; if it counted as one, the next Flush
    // would write the file for nothing.
    settings.SetInt("a", 1);
    settings.SetString("b", "x");
    EXPECT_FALSE(settings.Dirty());

    struct Change {
        const char* what;
        void (*apply)(Settings&);
    };
    // The order matters, as each change builds on the ones before: "a" is 2 by the time it becomes
    // the text "2". The 0 and the empty string equal what an absent key reads as, yet adding them
    // must still count as a change.
    const Change changes[] = {
        {"new int", [](Settings& s) { s.SetInt("c", 0); }},
        {"new empty string", [](Settings& s) { s.SetString("d", ""); }},
        {"other int", [](Settings& s) { s.SetInt("a", 2); }},
        {"other string", [](Settings& s) { s.SetString("b", "y"); }},
        {"int to equal-looking string", [](Settings& s) { s.SetString("a", "2"); }},
        {"string to int", [](Settings& s) { s.SetInt("b", 0); }},
    };
    for (const auto& change : changes) {
        change.apply(settings);
        EXPECT_TRUE(settings.Dirty()) << change.what;
        EXPECT_TRUE(settings.Flush()) << change.what;
        EXPECT_FALSE(settings.Dirty()) << change.what;
    }

    // With nothing changed, Flush must not touch the disk.
    fs::remove(File());
    // The file was removed so that a needless write would show: it would bring the file back.
    EXPECT_TRUE(settings.Flush());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsTest, MemoryOnlyStoreNeverWrites) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir.Path());  // a relative "settings.json" would land here
    LogCapture log;
    {
        Settings settings("");
        EXPECT_EQ(settings.FilePath(), "");
        settings.SetInt("coins", 3);
        settings.SetString("name", "Ada");
        // A store without a folder keeps the same dirty state as one with a file; Flush reports
        // success and clears it, so callers need no special case.
        EXPECT_TRUE(settings.Dirty());
        EXPECT_TRUE(settings.Flush());
        EXPECT_FALSE(settings.Dirty());
        EXPECT_EQ(settings.GetInt("coins"), 3);
        // Leaves a change pending, so that destruction is shown to write nothing either.
        settings.SetInt("coins", 4);
    }
    // The working directory belongs to the whole process, so later tests would inherit it if it
    // were not put back.
    fs::current_path(previous);
    EXPECT_TRUE(testsupport::FileNames(dir.Path()).empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, FileIsOneJsonObjectOfIntsAndStrings) {
    Settings settings(dir.Str());
    EXPECT_EQ(settings.FilePath(), File().string());
    settings.SetInt("coins", 120);
    settings.SetInt("lowest", INT_MIN);
    settings.SetString("name", "Ada");
    ASSERT_TRUE(settings.Flush());

    // Parsed with the JSON library and not through Settings, so a mistake shared by the store's
    // own writing and reading would still show.
    const json file = json::parse(testsupport::ReadWholeFile(File()));
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.size(), 3u);
    EXPECT_TRUE(file.at("coins").is_number_integer());
    EXPECT_EQ(file.at("coins").get<int>(), 120);
    EXPECT_EQ(file.at("lowest").get<long long>(), INT_MIN);
    EXPECT_TRUE(file.at("name").is_string());
    EXPECT_EQ(file.at("name").get<std::string>(), "Ada");
    EXPECT_EQ(file, settings.ToJson());
}

TEST_F(SettingsTest, HandWrittenFileAtTheIntLimitsLoads) {
    WriteFile(File(), R"({"min": -2147483648, "max": 2147483647, "zero": 0, "s": ""})");
    LogCapture log;
    Settings settings(dir.Str());
    EXPECT_EQ(settings.GetInt("min"), INT_MIN);
    EXPECT_EQ(settings.GetInt("max"), INT_MAX);
    EXPECT_TRUE(settings.HasKey("zero"));
    EXPECT_TRUE(settings.HasKey("s"));
    EXPECT_FALSE(settings.Dirty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SettingsTest, FailedWriteKeepsValuesDirtyAndRetries) {
    const fs::path folder = dir.Path() / "not-yet";
    Settings settings(folder.string());
    LogCapture log;
    settings.SetInt("coins", 9);

    // The store does not create its folder, so the write fails for want of one. The value must
    // stay both readable and dirty, or the later retry would have nothing to write.
    EXPECT_FALSE(settings.Flush());
    EXPECT_TRUE(settings.Dirty());
    EXPECT_EQ(settings.GetInt("coins"), 9);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(Mentions(log.Entries()[0].text, settings.FilePath()));
    EXPECT_TRUE(Mentions(log.Entries()[0].text, std::make_error_code(std::errc::no_such_file_or_directory).message()));

    // The engine retries every frame; the same failure is not logged again each time.
    EXPECT_FALSE(settings.Flush());
    EXPECT_EQ(log.Entries().size(), 1u);

    fs::create_directory(folder);
    // No setter is called in between: the value still pending from the failed attempts is what
    // gets written.
    EXPECT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(json::parse(testsupport::ReadWholeFile(folder / "settings.json")), json({{"coins", 9}}));
}

struct BrokenCase {
    const char* name;
    // A std::string and not a C string, because one case holds NUL bytes that a C string would end
    // at.
    std::string content;
};

class BrokenFileTest : public SettingsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string content = GetParam().content;
    WriteFile(File(), content);
    LogCapture log;
    {
        Settings settings(dir.Str());
        EXPECT_TRUE(settings.ToJson().empty());
        EXPECT_FALSE(settings.HasKey("coins"));
        // The values are gone from the store, but there is nothing to save until a setter is
        // called, so the loss alone must not make it dirty.
        EXPECT_FALSE(settings.Dirty());

        EXPECT_FALSE(fs::exists(File()));
        const auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(testsupport::ReadWholeFile(kept[0]), content);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(Mentions(log.Entries()[0].text, File().string()));
        EXPECT_TRUE(Mentions(log.Entries()[0].text, kept[0].string()));

        // Written on destruction to the path that moving the broken file away has freed; the
        // reopened store must find it there.
        settings.SetInt("coins", 3);
    }
    // The store works normally from then on.
    log.Clear();
    Settings reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_TRUE(log.Entries().empty());
}

// The NUL case passes its length because the literal would otherwise end at the first NUL: 12
// characters of JSON and 3 NULs make 15. Array and BareNumber are valid JSON but not objects, so
// they count as broken as well. In NotUtf8InString, \xc3 opens a two-byte sequence that \x28
// cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFileTest,
    ::testing::Values(BrokenCase{"GarbageBytes", "\xff\xfe garbage \x01"},
                      BrokenCase{"ValidJsonThenNulBytes", std::string("{\"coins\": 1}\0\0\0", 15)},
                      BrokenCase{"EmptyFile", ""},
                      BrokenCase{"Array", "[1, 2, 3]"},
                      BrokenCase{"BareNumber", "12"},
                      BrokenCase{"Truncated", R"({"coins": 12, "name": "Ad)"},
                      BrokenCase{"NotUtf8InString", "{\"name\": \"\xc3\x28\"}"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A file that is one JSON object loses only the values the store cannot hold.
struct MixedCase {
    const char* name;
    // Appended after a trailing comma, so it has to hold at least one pair and no outer braces.
    std::string extra;               // pairs added to a file of good progress
    // Each of these is a converted value and costs one log line, just as a dropped key does.
    std::map<std::string, int> ints;  // keys it adds that read as these ints
    std::vector<std::string> dropped;
    // Looked for in all of a case's lines but the last, so one case cannot mix different reasons.
    const char* why;  // what the log line says of a dropped or converted value
};

class MixedFileTest : public SettingsTest, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedFileTest, KeepsEveryReadableKeyAndNamesTheOthers) {
    const MixedCase& c = GetParam();
    const std::string content =
        R"({"LEVELS_KEY": 7, "VIRTUAL_CURRENCY": 250, "char3": 1, "selected_player": "char3", )" + c.extra + "}";
    WriteFile(File(), content);
    LogCapture log;
    {
        Settings settings(dir.Str());
        EXPECT_EQ(settings.GetInt("LEVELS_KEY"), 7);
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 250);
        EXPECT_EQ(settings.GetInt("char3"), 1);
        EXPECT_EQ(settings.GetString("selected_player"), "char3");
        for (const auto& [key, value] : c.ints) EXPECT_EQ(settings.GetInt(key, -99), value) << key;
        for (const auto& key : c.dropped) EXPECT_FALSE(settings.HasKey(key)) << key;
        EXPECT_EQ(settings.ToJson().size(), 4 + c.ints.size());

        // The original is kept whole; the cleaned file is already written back.
        EXPECT_FALSE(settings.Dirty());
        const auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(testsupport::ReadWholeFile(kept[0]), content);
        EXPECT_EQ(json::parse(testsupport::ReadWholeFile(File())), settings.ToJson());

        // One line a key that was dropped or read as another type, then one for the copy.
        const auto& lines = log.Entries();
        // SeveralBad drops 3 keys and converts none, which gives 3 + 0 + 1 = 4 lines. The loop
        // stops short of the last line, as that one is about the kept copy and gives no reason.
        ASSERT_EQ(lines.size(), c.dropped.size() + (c.ints.size()) + 1u);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(Mentions(lines[i].text, File().string())) << lines[i].text;
            EXPECT_TRUE(Mentions(lines[i].text, c.why)) << lines[i].text;
        }
        for (const auto& key : c.dropped) {
            std::size_t naming = 0;
            // Searching for the key with its quotes keeps a short one such as "a" from matching
            // inside other words. Each match adds 1, so a key named twice fails as much as one
            // left out.
            for (const auto& line : lines) naming += Mentions(line.text, "\"" + key + "\"") && Mentions(line.text, "dropped");
            EXPECT_EQ(naming, 1u) << key;
        }
        EXPECT_TRUE(Mentions(lines.back().text, kept[0].string())) << lines.back().text;
    }
    log.Clear();
    Settings reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("VIRTUAL_CURRENCY"), 250);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(KeptCopies(dir.Path()).size(), 1u);
}

// A number written as a fraction is kept if it is whole and fits an int: 2.0 gives 2 and 1e2 gives
// 100, while 1.5 is not whole and 3e9 is above 2147483647. 18446744073709551616 is one past the
// largest unsigned 64-bit value, so the JSON library reads it as a floating-point number, yet it
// must still be reported as out of range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MixedFileTest,
    ::testing::Values(MixedCase{"Fraction", R"("coins": 1.5)", {}, {"coins"}, "a fractional number"},
                      MixedCase{"Bool", R"("sound": true)", {}, {"sound"}, "a boolean"},
                      MixedCase{"Null", R"("sound": null)", {}, {"sound"}, "null"},
                      MixedCase{"Object", R"("player": {"name": "Ada"})", {}, {"player"}, "an object"},
                      MixedCase{"Array", R"("levels": [1, 2])", {}, {"levels"}, "an array"},
                      MixedCase{"AboveIntRange", R"("coins": 2147483648)", {}, {"coins"}, "outside the int range"},
                      MixedCase{"BelowIntRange", R"("coins": -2147483649)", {}, {"coins"}, "outside the int range"},
                      MixedCase{"Beyond64Bits", R"("coins": 18446744073709551616)", {}, {"coins"}, "outside the int range"},
                      MixedCase{"WholeFractionBeyondInt", R"("coins": 3e9)", {}, {"coins"}, "outside the int range"},
                      MixedCase{"SeveralBad", R"("a": true, "b": false, "c": true)", {}, {"a", "b", "c"}, "a boolean"},
                      MixedCase{"WholeFraction", R"("coins": 2.0)", {{"coins", 2}}, {}, "written as a fraction"},
                      MixedCase{"NegativeWholeFraction", R"("coins": -3.0, "gems": 1e2)", {{"coins", -3}, {"gems", 100}}, {},
                                "written as a fraction"}),
    [](const ::testing::TestParamInfo<MixedCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ProgressWrittenAsAFractionOrAsTextReadsAsTheNumber) {
    WriteFile(File(), R"({"LEVELS_KEY": 2.0, "VIRTUAL_CURRENCY": "300", "char1": "1", "menu": 0})");
    LogCapture log;
    Settings settings(dir.Str());
    EXPECT_EQ(settings.GetInt("LEVELS_KEY"), 2);
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 300);
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 300);
    EXPECT_EQ(settings.GetInt("char1"), 1);
    EXPECT_EQ(settings.GetString("VIRTUAL_CURRENCY"), "300");
    // Each key read through its text is named once, however often it is read.
    std::size_t currency = 0;
    for (const auto& line : log.Entries()) currency += Mentions(line.text, "\"VIRTUAL_CURRENCY\"") && Mentions(line.text, "as text");
    EXPECT_EQ(currency, 1u);
    // The next win stores a real number over the text.
    settings.SetInt("LEVELS_KEY", 3);
    settings.SetInt("VIRTUAL_CURRENCY", 325);
    ASSERT_TRUE(settings.Flush());
    const json file = json::parse(testsupport::ReadWholeFile(File()));
    EXPECT_EQ(file.at("LEVELS_KEY"), 3);
    EXPECT_EQ(file.at("VIRTUAL_CURRENCY"), 325);
    // Reading a text as a number does not rewrite it: "char1" was read as 1 but not set, so it is
    // still text in the file.
    EXPECT_EQ(file.at("char1"), "1");
}

TEST_F(SettingsTest, OnlyTextThatIsAWholeIntReadsAsANumber) {
    // The whole text has to be a plain decimal int, so a space, a plus sign, a trailing letter or
    // an exponent gives the default 7. "2147483648" is one past INT_MAX and gives 7 too, where a
    // wrapping conversion would give a negative number.
    const std::pair<const char*, int> cases[] = {
        {"3", 3},          {"-12", -12},     {"0", 0},         {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", 7}, {"3 ", 7},        {" 3", 7},        {"+3", 7},               {"3a", 7},
        {"", 7},           {"0x10", 7},      {"1.0", 7},       {"1e3", 7},              {"-", 7},
    };
    Settings settings("");
    for (const auto& [text, expected] : cases) {
        settings.SetString("value", text);
        EXPECT_EQ(settings.GetInt("value", 7), expected) << '"' << text << '"';
    }
}

struct OddFileCase {
    const char* name;
    void (*make)(const fs::path& at);
    // The type of the kept entry itself: a link has to be kept as a link, not as what it points
    // to.
    fs::file_type type;
};

class OddFileTest : public SettingsTest, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFileTest, IsKeptAsideWithoutWaitingOnIt) {
    GetParam().make(File());
    LogCapture log;
    {
        // A FIFO with no writer would hold a blocking open for ever.
        Settings settings(dir.Str());
        EXPECT_TRUE(settings.ToJson().empty());
        const auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        // symlink_status does not follow links, so the link to /dev/zero shows as a symlink and
        // not as a character device. The check below uses it too, so that a link left at the old
        // path would count as still there.
        EXPECT_EQ(fs::symlink_status(kept[0]).type(), GetParam().type);
        EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(Mentions(log.Entries()[0].text, "not a regular file")) << log.Entries()[0].text;
        EXPECT_TRUE(Mentions(log.Entries()[0].text, kept[0].string())) << log.Entries()[0].text;
        settings.SetInt("coins", 3);
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    Settings reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFileTest,
    ::testing::Values(OddFileCase{"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, fs::file_type::fifo},
                      OddFileCase{"Folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory},
                      OddFileCase{"Socket",
                                  [](const fs::path& at) {
                                      // bind is what creates the entry in the folder, and closing
                                      // the descriptor does not remove it, so the store finds a
                                      // socket nobody listens on.
                                      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                      ASSERT_GE(fd, 0);
                                      sockaddr_un address{};
                                      address.sun_family = AF_UNIX;
                                      // sun_path is a fixed array; strictly less leaves room for
                                      // the NUL that strcpy adds.
                                      ASSERT_LT(at.string().size(), sizeof address.sun_path);
                                      std::strcpy(address.sun_path, at.c_str());
                                      EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                                      ::close(fd);
                                  },
                                  fs::file_type::socket},
                      OddFileCase{"LinkToADevice", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, fs::file_type::symlink}),
    [](const ::testing::TestParamInfo<OddFileCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, LaterBrokenFileDoesNotReplaceTheFirstKeptCopy) {
    // Both land within the same second as a rule, so the second needs a name of its own.
    WriteFile(File(), "first broken");
    { Settings settings(dir.Str()); }
    WriteFile(File(), "[\"second broken\"]");
    LogCapture log;
    { Settings settings(dir.Str()); }

    // A multiset, because the order in which the copies are found does not matter, while the same
    // text kept twice must not pass for one copy.
    std::multiset<std::string> contents;
    for (const auto& kept : KeptCopies(dir.Path())) contents.insert(testsupport::ReadWholeFile(kept));
    EXPECT_EQ(contents, (std::multiset<std::string>{"first broken", "[\"second broken\"]"}));
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Depends only on the counter, so a file whose text does not match it was torn or mixed.
std::string TextFor(int counter) {
    const std::string unit = std::to_string(counter) + ";";
    // Neighbouring counters give different lengths: 1 gives 3919, 2 gives 3838, and 4000 gives 0,
    // an empty text. The product is taken as long long because it would overflow an int from
    // counter 271182 on.
    const auto length = static_cast<std::size_t>((static_cast<long long>(counter) * 7919) % 4000);
    std::string text;
    while (text.size() < length) text += unit;
    // Whole units can overshoot the length: counter 10 wants 3190 characters, but 1064 times "10;"
    // makes 3192, so the last 2 are cut off.
    text.resize(length);
    return text;
}

// What a player of the game has bought and picked: written once, then carried by every rewrite.
const std::pair<const char*, int> kOwned[] = {{"char0", 1}, {"char3", 1}, {"char7", 1}, {"stick0", 1}, {"stick5", 1}};
const std::pair<const char*, const char*> kPicked[] = {{"selected_player", "char7"}, {"selected_stick", "stick5"}};

// Runs in the forked child until it is killed; never returns into the test framework.
[[noreturn]] void WriteForever(const std::string& dir, int pipeFd) {
    platform::Log::SetStdout(false);
    Settings settings(dir);
    for (const auto& [key, value] : kOwned) settings.SetInt(key, value);
    for (const auto& [key, value] : kPicked) settings.SetString(key, value);
    // Starts at 1 again in each child, so the first Flush replaces the counter an earlier child
    // left. After 5 bytes on the pipe the file therefore holds 5 or more from this child, not a
    // leftover.
    for (int i = 1;; ++i) {
        settings.SetInt("counter", i);
        settings.SetInt("VIRTUAL_CURRENCY", i * 25);
        settings.SetString("text", TextFor(i));
        if (!settings.Flush()) ::_exit(2);
        const char done = 1;
        // Sent after Flush has returned, so the parent's count may lag behind the file but cannot
        // run ahead of it.
        if (::write(pipeFd, &done, 1) != 1) ::_exit(3);
    }
}

TEST_F(SettingsTest, KilledWriterLeavesACompleteFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> flushes(1, 20);

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int wanted = flushes(random);
        const testsupport::KilledWriter run =
            testsupport::KillWriterAfter(wanted, [this](int pipeFd) { WriteForever(dir.Str(), pipeFd); });
        const int seen = run.seen;
        const int status = run.status;
        ASSERT_EQ(seen, wanted) << "the writer stopped on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // line turns into a plain test failure.
        const json file = json::parse(testsupport::ReadWholeFile(File()), nullptr, false);
        ASSERT_FALSE(file.is_discarded()) << "settings.json does not parse";
        ASSERT_TRUE(file.is_object());
        ASSERT_TRUE(file.contains("counter") && file["counter"].is_number_integer());
        const int counter = file["counter"].get<int>();
        // Every byte on the pipe follows a finished Flush, so at least that many are on disk.
        EXPECT_GE(counter, wanted);
        ASSERT_TRUE(file.contains("text") && file["text"].is_string());
        EXPECT_EQ(file["text"].get<std::string>(), TextFor(counter));
        // The counter, the currency and the text are set separately but flushed together. With
        // counter 8 the currency must be 200; another value would mean that two flushes were
        // mixed.
        EXPECT_EQ(file.value("VIRTUAL_CURRENCY", -1), counter * 25);
        for (const auto& [key, value] : kOwned) EXPECT_EQ(file.value(key, -1), value) << key;
        for (const auto& [key, value] : kPicked) EXPECT_EQ(file.value(key, ""), value) << key;
    }

    // Every child loaded the file the one before left; none of them found it broken.
    EXPECT_TRUE(KeptCopies(dir.Path()).empty());
    LogCapture log;
    Settings settings(dir.Str());
    EXPECT_GE(settings.GetInt("counter"), 1);
    EXPECT_TRUE(log.Entries().empty());
}

// Two writers on one folder (two copies of the game before the folder lock, or a tool beside the
// game) each rename only their own temporary file, so a reader never sees one cut short.
TEST_F(SettingsTest, TwoWritersNeverTruncateEachOthersFile) {
    constexpr int kFlushes = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            platform::Log::SetStdout(false);
            Settings settings(dir.Str());
            for (int i = 1; i <= kFlushes; ++i) {
                settings.SetInt("writer", w);
                // Writer 0 uses the even counters 2 to 300 and writer 1 the odd ones 3 to 301, so
                // the two never share a counter, and a text from one beside a counter from the
                // other shows up as a mismatch.
                settings.SetString("text", TextFor(i * 2 + w));
                settings.SetInt("counter", i * 2 + w);
                if (!settings.Flush()) ::_exit(2);
            }
            ::_exit(0);
        }
    }
    int reads = 0, running = 2;
    int status[2] = {0, 0};
    while (running > 0) {
        // WNOHANG keeps the parent reading while the writers work. A reaped writer's id becomes 0,
        // so it is not waited for or counted down twice.
        for (int w = 0; w < 2; ++w)
            if (writers[w] > 0 && ::waitpid(writers[w], &status[w], WNOHANG) == writers[w]) writers[w] = 0, --running;
        const FileRead read = platform::ReadRegularFile(File().string());
        if (read.missing) continue;  // before the first rename
        ++reads;
        const json file = json::parse(read.content, nullptr, false);
        // A failed read is caught here as well, since empty content does not parse to an object.
        ASSERT_TRUE(file.is_object()) << "read " << reads << " saw " << read.content.size() << " bytes";
        ASSERT_TRUE(file.contains("counter") && file.contains("text"));
        ASSERT_EQ(file["text"].get<std::string>(), TextFor(file["counter"].get<int>()));
    }
    for (int w = 0; w < 2; ++w) EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << status[w];
    // The pass that reaps the last writer still goes on to read the file, so there is at least one
    // read even if both finish before the parent first looks.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(testsupport::FileNames(dir.Path()), std::set<std::string>{"settings.json"});
}

}  // namespace
