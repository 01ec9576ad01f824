#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"

namespace {

using namespace testsupport;

RunResult PlayOn(const std::string& platform, const std::filesystem::path& data, const std::filesystem::path& script) {
    return RunGame("--headless --scene game --platform " + platform + " --data-dir " + data.string() + " --script " +
                   script.string());
}

// The calls of a dump's ad cycle, as "what@seconds" (to the nearest second).
std::vector<std::string> Calls(const nlohmann::json& ads) {
    std::vector<std::string> calls;
    for (const nlohmann::json& call : ads["calls"])
        calls.push_back(call["call"].get<std::string>() + "@" + std::to_string(static_cast<int>(call["t"].get<double>() + 0.5)));
    return calls;
}

TEST(AdsTest, OnlyAPhoneStartsTheHouseAdsAndShowsTheCardAt40Seconds) {
    struct Case {
        const char* platform;
        bool initialised;
        const char* key;
        std::vector<std::string> calls;
        bool showing;
    };
    const Case cases[] = {
        {"desktop", false, "", {"validate@0", "load@0", "load@10", "load@40"}, false},
        {"android", true, "1a7f3c9e2", {"validate@0", "init@0", "load@0", "load@10", "show@40"}, true},
        {"ios", true, "6d0b84f5c", {"validate@0", "init@0", "load@0", "load@10", "show@40"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        const auto data = FreshData(std::string("sf_ads_") + c.platform);
        const auto script = data / "ads.txt";
        std::ofstream(script) << "wait 40.5\ndump\n";
        const RunResult run = PlayOn(c.platform, data, script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<nlohmann::json> dumps = Dumps(run.output);
        ASSERT_EQ(dumps.size(), 1u) << run.output;
        const nlohmann::json& ads = dumps[0]["ads"];
        EXPECT_EQ(ads["initialised"], c.initialised);
        EXPECT_EQ(ads["key"], c.key);
        EXPECT_EQ(Calls(ads), c.calls);
        EXPECT_EQ(ads["showing"], c.showing);
        std::filesystem::remove_all(data);
    }
}

TEST(AdsTest, TheHouseCardCancelsAHeldPieceAndTheLevelKeepsItsPieces) {
    const auto data = FreshData("sf_ads_over_drag");
    const RunResult run = PlayOn("android", data, kScripts / "house_ad_over_drag.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 4u) << run.output;
    const nlohmann::json empty = {Frame("", "", "hidden"), Frame("", "", "hidden")};
    // The card is up and the held girl was let go of: no stick, no arrows.
    EXPECT_TRUE(dumps[0]["ads"]["showing"]);
    EXPECT_FALSE(dumps[0]["stick"]["shown"]);
    EXPECT_EQ(dumps[0]["level"]["frames"], empty);
    // Neither the release over the card nor a drag through it placed anything.
    EXPECT_TRUE(dumps[1]["ads"]["showing"]);
    EXPECT_EQ(dumps[1]["level"]["frames"], empty);
    // Closed: the same level, on the same page, as it was.
    EXPECT_FALSE(dumps[2]["ads"]["showing"]);
    EXPECT_EQ(dumps[2]["level"]["name"], "Level1");
    EXPECT_EQ(dumps[2]["page"], "GamePlay");
    EXPECT_EQ(dumps[2]["level"]["frames"], empty);
    EXPECT_EQ(dumps[3]["level"]["frames"][0]["points"]["2"], "Girl");
    EXPECT_EQ(Count(run.output, "story"), 0u) << run.output;
    std::filesystem::remove_all(data);
}

// On the menu the back key asks before quitting; with the card up it closes the card first, and
// only the card. The next press is the menu's own again.
TEST(AdsTest, TheBackKeyClosesTheHouseCardAndNothingElse) {
    const auto data = DataWith("sf_ads_back_key", R"({"menu": 1})");
    const auto script = data / "back.txt";
    std::ofstream(script) << "wait 40.5\ndump\nkey Escape\nframes 2\ndump\nkey Escape\nwait 1\ndump\n";
    const RunResult run = PlayOn("android", data, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<nlohmann::json> dumps = Dumps(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_TRUE(dumps[0]["ads"]["showing"]);
    EXPECT_EQ(dumps[0]["page"], "Menu");
    EXPECT_FALSE(dumps[1]["ads"]["showing"]);
    EXPECT_FALSE(dumps[1]["popup"]["shown"]);
    EXPECT_EQ(dumps[1]["page"], "Menu");
    EXPECT_TRUE(dumps[2]["popup"]["shown"]);
    EXPECT_EQ(dumps[2]["popup"]["details"], "ARE YOU SURE YOU WANT TO EXIT??");
    std::filesystem::remove_all(data);
}

}  // namespace
