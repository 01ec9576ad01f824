#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "platform/storage/Settings.h"
#include "platform/storage/KilledWriter.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LogCapture;
using platform::Settings;

using testsupport::TempDir;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::vector<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return {names.begin(), names.end()};
}

std::vector<fs::path> KeptCopies(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (const auto& name : Names(dir))
        if (name.rfind("settings.json.broken-", 0) == 0) kept.push_back(dir / name);
    return kept;
}

bool Mentions(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path File() const { return dir.Path() / "settings.json"; }
};

TEST_F(SettingsTest, ValuesSurviveReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -42}, {"min", INT_MIN}, {"max", INT_MAX}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"quoted", "Ada \"the\" player\n\tback\\slash"},
        {"unicode", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93"},
        {"long", std::string(5000, 'x')},
        {"digits", "123"},
    };
    {
        Settings settings(dir.Str());
        for (const auto& [key, value] : ints) settings.SetInt(key, value);
        for (const auto& [key, value] : strings) settings.SetString(key, value);
        // No Flush here: going away must write what is pending.
    }
    Settings reopened(dir.Str());
    EXPECT_FALSE(reopened.Dirty());
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(reopened.GetInt(key, 1), value) << key;
        EXPECT_EQ(reopened.GetString(key), "") << key;
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(reopened.GetString(key), value) << key;
        EXPECT_EQ(reopened.GetInt(key, 1), 1) << key;  // "123" stays a string
    }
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
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"settings.json"});  // no temporary left behind

    settings.SetInt("a", 1);
    settings.SetString("b", "x");
    EXPECT_FALSE(settings.Dirty());

    struct Change {
        const char* what;
        void (*apply)(Settings&);
    };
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
        EXPECT_TRUE(settings.Dirty());
        EXPECT_TRUE(settings.Flush());
        EXPECT_FALSE(settings.Dirty());
        EXPECT_EQ(settings.GetInt("coins"), 3);
        settings.SetInt("coins", 4);
    }
    fs::current_path(previous);
    EXPECT_TRUE(Names(dir.Path()).empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, FileIsOneJsonObjectOfIntsAndStrings) {
    Settings settings(dir.Str());
    EXPECT_EQ(settings.FilePath(), File().string());
    settings.SetInt("coins", 120);
    settings.SetInt("lowest", INT_MIN);
    settings.SetString("name", "Ada");
    ASSERT_TRUE(settings.Flush());

    const json file = json::parse(ReadFile(File()));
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
    EXPECT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(json::parse(ReadFile(folder / "settings.json")), json({{"coins", 9}}));
}

struct BrokenCase {
    const char* name;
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
        EXPECT_FALSE(settings.Dirty());

        EXPECT_FALSE(fs::exists(File()));
        const auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), content);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(Mentions(log.Entries()[0].text, File().string()));
        EXPECT_TRUE(Mentions(log.Entries()[0].text, kept[0].string()));

        settings.SetInt("coins", 3);
    }
    // The store works normally from then on.
    log.Clear();
    Settings reopened(dir.Str());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_TRUE(log.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFileTest,
    ::testing::Values(BrokenCase{"GarbageBytes", "\xff\xfe garbage \x01"},
                      BrokenCase{"ValidJsonThenNulBytes", std::string("{\"coins\": 1}\0\0\0", 15)},
                      BrokenCase{"EmptyFile", ""},
                      BrokenCase{"Array", "[1, 2, 3]"},
                      BrokenCase{"BareNumber", "12"},
                      BrokenCase{"FloatValue", R"({"coins": 1.5})"},
                      BrokenCase{"BoolValue", R"({"coins": 3, "sound": true})"},
                      BrokenCase{"NullValue", R"({"sound": null})"},
                      BrokenCase{"NestedObject", R"({"player": {"name": "Ada"}})"},
                      BrokenCase{"ArrayValue", R"({"levels": [1, 2]})"},
                      BrokenCase{"AboveIntRange", R"({"coins": 2147483648})"},
                      BrokenCase{"BelowIntRange", R"({"coins": -2147483649})"},
                      BrokenCase{"Truncated", R"({"coins": 12, "name": "Ad)"},
                      BrokenCase{"NotUtf8InString", "{\"name\": \"\xc3\x28\"}"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, LaterBrokenFileDoesNotReplaceTheFirstKeptCopy) {
    // Both land within the same second as a rule, so the second needs a name of its own.
    WriteFile(File(), "first broken");
    { Settings settings(dir.Str()); }
    WriteFile(File(), "[\"second broken\"]");
    LogCapture log;
    { Settings settings(dir.Str()); }

    std::multiset<std::string> contents;
    for (const auto& kept : KeptCopies(dir.Path())) contents.insert(ReadFile(kept));
    EXPECT_EQ(contents, (std::multiset<std::string>{"first broken", "[\"second broken\"]"}));
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Depends only on the counter, so a file whose text does not match it was torn or mixed.
std::string TextFor(int counter) {
    const std::string unit = std::to_string(counter) + ";";
    const auto length = static_cast<std::size_t>((static_cast<long long>(counter) * 7919) % 4000);
    std::string text;
    while (text.size() < length) text += unit;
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
    for (int i = 1;; ++i) {
        settings.SetInt("counter", i);
        settings.SetInt("VIRTUAL_CURRENCY", i * 25);
        settings.SetString("text", TextFor(i));
        if (!settings.Flush()) ::_exit(2);
        const char done = 1;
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

        const json file = json::parse(ReadFile(File()), nullptr, false);
        ASSERT_FALSE(file.is_discarded()) << "settings.json does not parse";
        ASSERT_TRUE(file.is_object());
        ASSERT_TRUE(file.contains("counter") && file["counter"].is_number_integer());
        const int counter = file["counter"].get<int>();
        // Every byte on the pipe follows a finished Flush, so at least that many are on disk.
        EXPECT_GE(counter, wanted);
        ASSERT_TRUE(file.contains("text") && file["text"].is_string());
        EXPECT_EQ(file["text"].get<std::string>(), TextFor(counter));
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

}  // namespace
