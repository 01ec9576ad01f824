/*
 * Checks that colour channels given from 0 to 255 come out as fractions, that RGB gives an opaque
 * colour, and that Alpha swaps one channel only.
 */
#include "toolkit/Colors.h"

#include <gtest/gtest.h>

namespace {

using game::Colors;
using platform::Color;

// Compares with a few rounding steps of slack, since 51 / 255 need not give exactly the float
// written as 0.2.
void ExpectColor(const Color& got, const Color& want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST(ColorsTest, ChannelsFrom0To255BecomeFractions) {
    ExpectColor(Colors::RGBA(255, 0, 51, 102), {1.0f, 0.0f, 0.2f, 0.4f});
    ExpectColor(Colors::RGB(0, 127.5f, 255), {0.0f, 0.5f, 1.0f, 1.0f});
    ExpectColor(Colors::RGB(204, 153, 0), {0.8f, 0.6f, 0.0f, 1.0f});
}

TEST(ColorsTest, AlphaReplacesOnlyTheAlpha) {
    const Color faint = Colors::RGBA(51, 102, 153, 10);
    ExpectColor(Colors::Alpha(faint, 255), {0.2f, 0.4f, 0.6f, 1.0f});  // opaque
    ExpectColor(Colors::Alpha(faint, 0), {0.2f, 0.4f, 0.6f, 0.0f});
    ExpectColor(Colors::Alpha(faint, 51), {0.2f, 0.4f, 0.6f, 0.2f});
}

}  // namespace
