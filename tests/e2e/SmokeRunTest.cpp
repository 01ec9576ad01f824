#include <gtest/gtest.h>

#include "e2e/RunGame.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::RunGame;
using testsupport::RunResult;

TEST(SmokeRunTest, HeadlessSmokeSceneTicksAndReportsItsTriggers) {
    const auto data = std::filesystem::temp_directory_path() / ("sf_smoke_data-" + std::to_string(::getpid()));
    const RunResult run = RunGame("--headless --scene smoke --seconds 2.5 --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The ball (radius 0.5, from x = -3 at 2 units a second) meets the 1-wide gate from t = 1 s
    // and leaves it at t = 2 s; the clock ticks every half second.
    EXPECT_EQ(run.output,
              "tick 1\ntick 2\nBall trigger begin Gate\nGate trigger begin Ball\ntick 3\ntick 4\n"
              "Ball trigger end Gate\nGate trigger end Ball\n");
    std::filesystem::remove_all(data);
}

TEST(SmokeRunTest, UnknownSceneOrBadOptionFails) {
    const RunResult unknown = RunGame("--headless --frames 1 --scene nowhere");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.output.find("There is no scene named \"nowhere\""), std::string::npos) << unknown.output;
    const RunResult bad = RunGame("--headless --fps 0");
    EXPECT_NE(bad.exitCode, 0);
}

}  // namespace
