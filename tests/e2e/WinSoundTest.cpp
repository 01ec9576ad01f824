#include <gtest/gtest.h>

#include "e2e/GameRun.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

// Level 1 won in a real window, its sound written by SDL's disk audio driver instead of a sound
// card: the right chime, the win jingle and the music overlap there, and the mix must keep below
// full scale. The window and the clock are real (the driver plays in real time), about six seconds.
TEST(WinSoundTest, ALevelOneWinMixesBelowFullScale) {
    const auto data = FreshData("sf_win_sound");
    const auto sound = data / "mix.raw";
    std::ofstream(data / "win.txt") << "wait 1\ndrag Boy 1 1\ndrag Girl 1 2\nwait 1\ndrag Boy 2 1\ndrag Girl 2 2\n"
                                       "wait 2.5\nquit\n";
    const RunResult run = RunGame("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string() +
                                  " " + SF_BINARY + " --scene game --data-dir " + data.string() + " --script " +
                                  (data / "win.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Count(run.output, "story matched\n"), 2u) << run.output;
    ASSERT_EQ(run.output.find("plays silently"), std::string::npos) << run.output;

    // Interleaved 16-bit stereo at the device's rate.
    std::ifstream in(sound, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    ASSERT_GT(samples.size(), 44100u * 2 * 4) << "less than four seconds of sound were written";
    int peak = 0;
    size_t loud = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (std::abs(static_cast<int>(s)) > 3000) ++loud;
    }
    EXPECT_LT(peak, 32767) << "the mix reaches full scale";
    EXPECT_LE(peak, 29200) << "the mix passes the limiter's ceiling";
    // And there is sound: the music and the jingles, not a few stray samples.
    EXPECT_GT(peak, 12000);
    EXPECT_GT(loud, 44100u) << "hardly anything was heard";
    std::filesystem::remove_all(data);
}

}  // namespace
