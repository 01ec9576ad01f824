/*
 * Pins down how a picture stores colour, when it counts as empty, and how one is pasted into
 * another. Each pixel is a 32-bit word with alpha in the top byte. The paste cases use small
 * numbered pictures and turn the result into text, so a wrongly cut edge shows up as a misplaced
 * digit.
 */
#include "platform/system/Bitmap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Bitmap;

namespace {

TEST(BitmapTest, PacksRgbaAsArgbAndBack) {
    const glm::u8vec4 rgba{0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(Bitmap::Pack(rgba), 0x78123456u);
    EXPECT_EQ(Bitmap::Unpack(0x78123456u), rgba);
    EXPECT_EQ(Bitmap::Unpack(Bitmap::Pack({255, 0, 0, 0})), glm::u8vec4(255, 0, 0, 0)) << "colour kept under zero alpha";
}

TEST(BitmapTest, NewPicturesAreClearAndSizelessOnesEmpty) {
    const Bitmap made({3, 2});
    EXPECT_FALSE(made.Empty());
    EXPECT_EQ(made.pixels, std::vector<uint32_t>(6, 0u));
    for (glm::ivec2 size : {glm::ivec2{0, 5}, glm::ivec2{5, 0}, glm::ivec2{-1, 3}}) EXPECT_TRUE(Bitmap(size).Empty());
    // A valid size is not enough: three pixels for a 2x2 size also count as empty.
    Bitmap mismatched({2, 2});
    mismatched.pixels.pop_back();
    EXPECT_TRUE(mismatched.Empty());
}

// Pastes a 2x2 picture (1 2 / 3 4) into a clear 3x3 one at `at`; rows of the result, '.' clear.
std::vector<std::string> PasteAt(glm::ivec2 at) {
    Bitmap from({2, 2});
    from.pixels = {1, 2, 3, 4};
    Bitmap into({3, 3});
    into.Paste(from, at);
    std::vector<std::string> rows;
    for (int y = 0; y < 3; ++y) {
        std::string row;
        for (int x = 0; x < 3; ++x) row += into.At(x, y) == 0 ? '.' : static_cast<char>('0' + into.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

TEST(BitmapTest, PasteCutsWhatFallsOutside) {
    struct Case {
        glm::ivec2 at;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {"12.", "34.", "..."}},
        {{1, 1}, {"...", ".12", ".34"}},
        {{2, 2}, {"...", "...", "..1"}},
        {{-1, -1}, {"4..", "...", "..."}},
        {{-1, 0}, {"2..", "4..", "..."}},
        {{3, 0}, {"...", "...", "..."}},
        {{0, -2}, {"...", "...", "..."}},
    };
    // At (-1, -1) only the source pixel (1, 1) falls inside, so its 4 lands at (0, 0).
    for (const Case& c : cases) EXPECT_EQ(PasteAt(c.at), c.rows) << c.at.x << "," << c.at.y;
}

TEST(BitmapTest, PasteReplacesInsteadOfBlending) {
    Bitmap into({1, 1});
    into.At(0, 0) = Bitmap::Pack({10, 20, 30, 255});
    Bitmap edge({1, 1});
    edge.At(0, 0) = Bitmap::Pack({255, 255, 255, 64});  // a glyph's soft edge
    // The source word overwrites the target whole, alpha included, so the opaque pixel ends up
    // with alpha 64.
    into.Paste(edge, {0, 0});
    EXPECT_EQ(Bitmap::Unpack(into.At(0, 0)), glm::u8vec4(255, 255, 255, 64));
}

}  // namespace
