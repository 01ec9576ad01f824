/*
 * Checks that the GlobalData flags start lowered and keep their values across engines and scenes.
 * Both tests go through one table of pointers to the flags, which the fixture uses to save them
 * before a test and restore them afterwards.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"

namespace {

using game::GlobalData;

// A flag missing from this table would be neither restored nor checked at process start.
bool* const kFlags[] = {&GlobalData::isInGamePlay, &GlobalData::isGameOver, &GlobalData::isInPause,
                        &GlobalData::isInPurchasePage, &GlobalData::Picked, &GlobalData::PlayersLive,
                        &GlobalData::arrowOn, &GlobalData::checkStory};

// Leaves the flags as the test found them, whatever it does to them.
class GlobalDataTest : public ::testing::Test {
protected:
    GlobalDataTest() {
        for (size_t i = 0; i < std::size(kFlags); ++i) saved_[i] = *kFlags[i];
    }
    ~GlobalDataTest() override {
        for (size_t i = 0; i < std::size(kFlags); ++i) *kFlags[i] = saved_[i];
    }

private:
    bool saved_[std::size(kFlags)] = {};
};

TEST_F(GlobalDataTest, EveryFlagIsLoweredWhenTheProcessStarts) {
    // A fresh run of this binary, so no other test has touched the flags yet.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style runs the binary again for the child process, so the flags there hold their
    // initial values. The exit code is the number of raised flags, and 0 means none.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int raised = 0;
            for (bool* flag : kFlags) raised += *flag ? 1 : 0;
            std::exit(raised);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(GlobalDataTest, FlagsOutliveTheScenesAndEnginesThatSetThem) {
    // Raises the even positions, so isInPause starts raised and checkStory lowered. The first
    // engine's block flips those two, and the second engine must find both changes.
    for (size_t i = 0; i < std::size(kFlags); ++i) *kFlags[i] = (i % 2 == 0);
    {
        platform::Engine engine{testsupport::HeadlessOptions()};
        engine.GetScene().CreateObject("Board");
        engine.RunFrames(3);
        GlobalData::checkStory = true;
        GlobalData::isInPause = false;
    }
    platform::Engine next{testsupport::HeadlessOptions()};
    next.RunFrame();
    EXPECT_TRUE(GlobalData::isInGamePlay);
    EXPECT_FALSE(GlobalData::isGameOver);
    EXPECT_FALSE(GlobalData::isInPause);
    EXPECT_FALSE(GlobalData::isInPurchasePage);
    EXPECT_TRUE(GlobalData::Picked);
    EXPECT_FALSE(GlobalData::PlayersLive);
    EXPECT_TRUE(GlobalData::arrowOn);
    EXPECT_TRUE(GlobalData::checkStory);
}

}  // namespace
