/*
 * Runs platform::XdgUrlOpener against small shell scripts in place of a real desktop opener, on
 * Linux builds outside Emscripten. Opener writes a script that records its arguments in the file
 * "got" and ends with a chosen status, and Got reads that record back. The tests compare what Open
 * returns and the error text it fills in with what the script saw.
 */
#include "platform/backend/sdl/XdgUrlOpener.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempDir.h"

namespace {

// A stand-in for the desktop's opener: writes how many arguments it got and the first, then ends
// with the given status.
std::string Opener(const testsupport::TempDir& dir, int status) {
    // The status is part of the name, so scripts for 0 and 3 can share a folder; both write to the
    // same "got".
    const std::filesystem::path script = dir.Path() / ("opener" + std::to_string(status));
    // The unnamed stream closes at the end of this statement. Linux refuses to execute a file that
    // is still open for writing, so the script must be closed before it is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir.Path() / "got").string() << "\"\nexit "
                          << status << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script.string();
}

std::string Got(const testsupport::TempDir& dir) {
    std::ifstream in(dir.Path() / "got");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XdgUrlOpenerTest, TheAddressGoesAsOneArgumentAndTheOpenersFailureIsReported) {
    testsupport::TempDir dir("opener");
    // Shell characters stay part of the address: no shell ever reads it.
    const std::string address = "https://pages.example/kestrova?a=1;touch " + (dir.Path() / "pwned").string() + " $(id)";
    std::string error;
    platform::XdgUrlOpener works(Opener(dir, 0));
    EXPECT_TRUE(works.Open(address, error)) << error;
    // Got is read straight after Open, so Open has to wait for the script to end. The count 1
    // proves that the spaces in the address did not split it.
    EXPECT_EQ(Got(dir), "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));

    platform::XdgUrlOpener noBrowser(Opener(dir, 3));
    EXPECT_FALSE(noBrowser.Open("https://pages.example/kestrova", error));
    EXPECT_NE(error.find("no browser could be started"), std::string::npos) << error;
    EXPECT_NE(error.find("status 3"), std::string::npos) << error;

    platform::XdgUrlOpener missing((dir.Path() / "no-such-opener").string());
    // The failure above left its text in error; without clearing, the check for a non-empty error
    // would pass on that old text.
    error.clear();
    EXPECT_FALSE(missing.Open("https://pages.example/kestrova", error));
    EXPECT_FALSE(error.empty());
}

TEST(XdgUrlOpenerTest, WhatTheOpenerWouldTakeAsAnOptionIsRefusedUnrun) {
    testsupport::TempDir dir("opener-option");
    platform::XdgUrlOpener opener(Opener(dir, 0));
    for (const char* address : {"--manual", "-x", ""}) {
        SCOPED_TRACE(address);
        std::string error;
        EXPECT_FALSE(opener.Open(address, error));
        EXPECT_NE(error.find("is not an address to open"), std::string::npos) << error;
    }
    // The script creates "got" whenever it runs, so a missing file shows that none of the three
    // refusals started it.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "got"));
}

}  // namespace

#endif
