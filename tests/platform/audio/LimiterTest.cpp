#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/Limiter.h"

namespace {

using platform::Limiter;

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Stereo frames of a sine of this amplitude (a fraction of full scale), the same on both sides.
std::vector<int16_t> Sine(double amplitude, double hz, double seconds, double phase = 0.0) {
    std::vector<int16_t> out;
    const int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(std::lround(amplitude * 32767.0 * std::sin(2 * kPi * hz * i / kRate + phase)));
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

// What the mixer does: each voice attenuated, then added with saturation at 16 bits.
std::vector<int16_t> Mix(const Limiter& limiter, std::vector<std::vector<int16_t>> voices) {
    size_t length = 0;
    for (const auto& v : voices) length = std::max(length, v.size());
    std::vector<int> sum(length, 0);
    for (auto& v : voices) {
        limiter.AttenuateVoice(v.data(), v.size());
        for (size_t i = 0; i < v.size(); ++i) sum[i] += v[i];
    }
    std::vector<int16_t> out(length);
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
    return out;
}

int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(LimiterTest, AMixBelowTheCeilingLeavesAsItCame) {
    Limiter limiter(kRate, 2);
    const std::vector<int16_t> quiet = Sine(0.3, 440, 0.2);
    const std::vector<int16_t> other = Sine(0.25, 660, 0.2);
    std::vector<int16_t> mixed = Mix(limiter, {quiet, other});
    limiter.Process(mixed.data(), mixed.size());
    for (size_t i = 0; i < quiet.size(); ++i)
        ASSERT_NEAR(mixed[i], quiet[i] + other[i], 2) << i;  // one step of rounding per voice
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
}

TEST(LimiterTest, LoudOverlapsNeverReachTheCeiling) {
    struct Case {
        const char* name;
        std::vector<std::vector<int16_t>> voices;
    };
    const Case cases[] = {
        {"two loud sines in phase", {Sine(0.8, 440, 0.3), Sine(0.8, 440, 0.3)}},
        {"music under a chime and a jingle", {Sine(0.4, 220, 0.3), Sine(0.55, 523, 0.3), Sine(0.6, 784, 0.3, 1.0)}},
        {"past the mixer's own room", {Sine(1.0, 300, 0.3), Sine(1.0, 300, 0.3), Sine(1.0, 300, 0.3)}},
        {"a single full-scale voice", {Sine(1.0, 1000, 0.3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limiter limiter(kRate, 2);
        std::vector<int16_t> mixed = Mix(limiter, c.voices);
        limiter.Process(mixed.data(), mixed.size());
        const int ceiling = static_cast<int>(limiter.GetSettings().ceiling * 32767.0f);
        EXPECT_LE(Peak(mixed), ceiling);
        // Limited, not silenced: the loudest part still comes close to the ceiling.
        EXPECT_GT(Peak(mixed), ceiling * 9 / 10);
        EXPECT_LT(limiter.Gain(), 1.0f);
    }
}

TEST(LimiterTest, TheGainComesBackAfterALoudStretch) {
    Limiter limiter(kRate, 2);
    std::vector<int16_t> loud = Mix(limiter, {Sine(0.9, 440, 0.2), Sine(0.9, 440, 0.2)});
    limiter.Process(loud.data(), loud.size());
    const float lowered = limiter.Gain();
    ASSERT_LT(lowered, 0.6f);

    // A quiet tone after it: held down at first, back to its own level after a few release times.
    std::vector<int16_t> quiet = Mix(limiter, {Sine(0.2, 440, 1.0)});
    limiter.Process(quiet.data(), quiet.size());
    const size_t afterRelease = static_cast<size_t>(5 * limiter.GetSettings().releaseSeconds * kRate) * 2;
    EXPECT_LT(Peak(std::vector<int16_t>(quiet.begin(), quiet.begin() + 400)), static_cast<int>(0.2 * 32767 * 0.9));
    EXPECT_NEAR(Peak(quiet, afterRelease), 0.2 * 32767, 40);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

TEST(LimiterTest, BothSidesOfAFrameGetTheSameGain) {
    Limiter limiter(kRate, 2);
    // Loud on the left only: the right side is lowered by the same factor.
    std::vector<int16_t> frames;
    for (int i = 0; i < 2000; ++i) {
        frames.push_back(static_cast<int16_t>(i % 2 ? 30000 : -30000));
        frames.push_back(8000);
    }
    limiter.Process(frames.data(), frames.size());
    const float gain = limiter.Gain();
    ASSERT_LT(gain, 0.5f);
    EXPECT_NEAR(frames[frames.size() - 1], 8000 * 2 * gain, 2);
}

TEST(LimiterTest, SettingsOutOfRangeAreBroughtIntoIt) {
    const Limiter off(kRate, 2, {.headroom = 0.0f, .ceiling = 3.0f, .releaseSeconds = -1.0f});
    EXPECT_GT(off.GetSettings().headroom, 0.0f);
    EXPECT_FLOAT_EQ(off.GetSettings().ceiling, 1.0f);
    EXPECT_GT(off.GetSettings().releaseSeconds, 0.0f);

    // No headroom asked: the voices are left as they are; a partial frame is left alone.
    const Limiter none(kRate, 2, {.headroom = 1.0f});
    std::vector<int16_t> voice = {1000, -1000, 32767};
    none.AttenuateVoice(voice.data(), voice.size());
    EXPECT_EQ(voice, (std::vector<int16_t>{1000, -1000, 32767}));
    Limiter limiter(kRate, 2);
    std::vector<int16_t> odd = {100, 100, 32767};
    limiter.Process(odd.data(), odd.size());
    EXPECT_EQ(odd, (std::vector<int16_t>{200, 200, 32767}));
}

}  // namespace
