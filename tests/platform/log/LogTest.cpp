/*
 * Checks that lines and errors reach the live captures and the log file in order, and that a file
 * that can't be opened is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace fs = std::filesystem;
using platform::Log;
using platform::LogCapture;

namespace {

TEST(LogTest, LinesAndErrorsReachCaptureAndFileInOrder) {
    // The process id in the name keeps test processes running at the same time from writing to one
    // file.
    const fs::path file = fs::temp_directory_path() / ("sf_log_" + std::to_string(::getpid()) + ".txt");
    fs::remove(file);
    ASSERT_TRUE(Log::SetFile(file.string()));
    LogCapture capture;
    Log::Line("story matched");
    Log::Error("dependency check failed");
    Log::Line("");
    Log::SetFile("");

    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].text, "story matched");
    EXPECT_FALSE(capture.Entries()[0].error);
    EXPECT_TRUE(capture.Entries()[1].error);
    EXPECT_EQ(capture.Count("story matched"), 1);
    EXPECT_FALSE(capture.Contains("story"));  // whole lines only

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // In the file an error is marked by a prefix, and an empty line still writes its newline.
    EXPECT_EQ(text.str(), "story matched\nerror: dependency check failed\n\n");
    fs::remove(file);
}

TEST(LogTest, CaptureStopsWhenItGoesAndUnopenableFileIsReported) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Line("one");
        EXPECT_TRUE(inner.Contains("one"));
    }
    Log::Line("two");
    // Both "one" and "two" are here: the inner capture did not keep "one" from the outer.
    EXPECT_EQ(outer.Entries().size(), 2u);
    EXPECT_FALSE(Log::SetFile("/nonexistent-folder/for/sure/log.txt"));
    EXPECT_TRUE(outer.Contains("Could not open the log file /nonexistent-folder/for/sure/log.txt; logging to the console only"));
}

}  // namespace
