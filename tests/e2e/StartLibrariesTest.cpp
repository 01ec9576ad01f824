#include <string>

#include <gtest/gtest.h>

#include "e2e/GameRun.h"

namespace {

// The connectivity probe's libcurl (and the two dozen libraries it links) is opened when a probe
// first runs; a start that never probes must not load it. The loader's own log names each library
// as it starts it.
TEST(StartLibrariesTest, AStartThatNeverProbesDoesNotLoadLibcurl) {
    const auto data = testsupport::FreshData("sf_start_libraries");
    const testsupport::RunResult run = testsupport::RunGame("env LD_DEBUG=libs " + std::string(SF_BINARY) +
                                                            " --headless --scene game --frames 2 --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("calling init: "), std::string::npos) << "the loader's log is missing:\n" << run.output;
    EXPECT_EQ(run.output.find("libcurl"), std::string::npos) << run.output;
}

}  // namespace
