/*
 * Round-trips RGB pixels through the PNG encoder and decoder, then checks that bad input is
 * refused with a message and leaves the caller's outputs as they were.
 */
#include "platform/render/PngCodec.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(PngCodecTest, RoundTripsPixelsAndSize) {
    const glm::ivec2 size{3, 2};
    std::vector<uint8_t> rgb;
    // Gives 18 bytes, 0, 13, 26 up to 221, all different, so swapped channels, pixels or rows
    // would show.
    for (int i = 0; i < size.x * size.y * 3; ++i) rgb.push_back(static_cast<uint8_t>(i * 13));
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(platform::EncodePng(size, rgb, png, error)) << error;
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    glm::ivec2 backSize{0, 0};
    std::vector<uint8_t> back;
    ASSERT_TRUE(platform::DecodePng(png, backSize, back, error)) << error;
    EXPECT_EQ(backSize, size);
    EXPECT_EQ(back, rgb);
}

TEST(PngCodecTest, RefusesPixelsThatDoNotFitTheSizeAndDataThatIsNoPng) {
    std::vector<uint8_t> png{9};
    std::string error;
    // A 2x2 picture needs 2 * 2 * 3 = 12 bytes; 11 is one short.
    EXPECT_FALSE(platform::EncodePng({2, 2}, std::vector<uint8_t>(11), png, error));
    EXPECT_NE(error.find("2x2"), std::string::npos) << error;
    EXPECT_EQ(png, std::vector<uint8_t>{9});
    EXPECT_FALSE(platform::EncodePng({0, 2}, {}, png, error));

    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g', '!'}}) {
        // Odd starting values show whether a failed decode wrote to its outputs.
        glm::ivec2 size{7, 7};
        std::vector<uint8_t> rgb{5};
        error.clear();
        EXPECT_FALSE(platform::DecodePng(bad, size, rgb, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(size, glm::ivec2(7, 7));
        EXPECT_EQ(rgb, std::vector<uint8_t>{5});
    }
}

}  // namespace
