/*
 * Checks how CONSTANT fills its static settings from a JSON file, first with small files written
 * to a temporary folder and then with the file the game itself uses. LoadBuildSettings reports
 * completeness through its return value, and what it read stays behind in CONSTANT's static
 * strings, which is where both tests look.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/CONSTANT.h"
#include "platform/TempDir.h"
#include "platform/log/Log.h"

namespace {

using game::CONSTANT;

TEST(ConstantTest, BuildSettingsComeFromTheBuildsFile) {
    testsupport::TempDir dir{"build_settings"};
    const auto file = dir.Path() / "build_settings.json";
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        // Expected return value of the load. An incomplete load must also leave a log entry, a
        // complete one none.
        bool complete;
        const char* fbPage;
        const char* more;
    };
    const std::string all = R"({"LEADERBOARD_ID": "L", "FB_PAGE": "https://fb.example/p", "RATE_URL": "r", "MORE": "m", )"
                            R"("PROBE_URL": "http://probe.example/", "ADS_ANDROID_KEY": "a1", "ADS_IOS_KEY": "b2", )"
                            R"("ACHIEVEMENT_ID_1": "a1", "ACHIEVEMENT_ID_2": "a2", "ACHIEVEMENT_ID_3": "a3", "ACHIEVEMENT_ID_4": "a4", )"
                            R"("ACHIEVEMENT_ID_5": "a5", "ACHIEVEMENT_ID_6": "a6", "ACHIEVEMENT_ID_7": "a7"})";
    // The cases share the same statics, so their order matters: "all" leaves MORE at "m" and "one
    // missing" then expects "", which shows that a load clears what the previous one set. A bad
    // entry does not spoil its neighbours: FB_PAGE given as 5 reads as "" while MORE still reads
    // "m".
    for (const Case& c : {Case{"all", all.c_str(), true, "https://fb.example/p", "m"},
                          Case{"one missing", R"({"LEADERBOARD_ID": "L", "FB_PAGE": "f", "RATE_URL": "r"})", false, "f", ""},
                          Case{"not text", R"({"LEADERBOARD_ID": "L", "FB_PAGE": 5, "RATE_URL": "r", "MORE": "m"})", false, "", "m"},
                          Case{"no probe", R"({"LEADERBOARD_ID": "L", "FB_PAGE": "f", "RATE_URL": "r", "MORE": "m"})", false, "f", "m"},
                          Case{"broken", "{\"FB_PAGE\": ", false, "", ""},
                          Case{"no file", nullptr, false, "", ""}}) {
        SCOPED_TRACE(c.name);
        // Without this the "no file" case would find the text written by the case before it.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the load reads it.
        if (c.text != nullptr) std::ofstream(file) << c.text;
        platform::LogCapture log;
        EXPECT_EQ(CONSTANT::LoadBuildSettings(file), c.complete);
        EXPECT_EQ(CONSTANT::FB_PAGE, c.fbPage);
        EXPECT_EQ(CONSTANT::MORE, c.more);
        EXPECT_EQ(log.Entries().empty(), c.complete);
    }
}

TEST(ConstantTest, TheGamesOwnBuildSettingsAreComplete) {
    ASSERT_TRUE(CONSTANT::LoadBuildSettings(std::filesystem::path(SF_ASSETS_DIR) / CONSTANT::BUILD_SETTINGS_FILE));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with the prefix.
    EXPECT_EQ(CONSTANT::FB_PAGE.rfind("https://", 0), 0u);
    EXPECT_FALSE(CONSTANT::LEADERBOARD_ID.empty());
    // The probe reads a plain page: an unencrypted address.
    EXPECT_EQ(CONSTANT::PROBE_URL.rfind("http://", 0), 0u);
    // The mediation service gives each app a 9-digit hexadecimal key per platform.
    for (const std::string* key : {&CONSTANT::ADS_ANDROID_KEY, &CONSTANT::ADS_IOS_KEY}) {
        EXPECT_EQ(key->size(), 9u) << *key;
        EXPECT_EQ(key->find_first_not_of("0123456789abcdef"), std::string::npos) << *key;
    }
    EXPECT_NE(CONSTANT::ADS_ANDROID_KEY, CONSTANT::ADS_IOS_KEY);
    for (const std::string& id : CONSTANT::ACHIEVEMENT_IDS) EXPECT_EQ(id.size(), 18u) << id;
}

}  // namespace
