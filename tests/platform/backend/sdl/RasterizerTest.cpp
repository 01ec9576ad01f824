/*
 * Draws small lists of items into memory and checks single pixels of the result. Each case holds a
 * target size, the items and the probes, and the fixture's check captures the list and compares
 * the probed colours. Items are placed on a reference screen 1080 wide and 1920 high, while probes
 * are in target pixels, so each case depends on the scale and offset between the two. The last
 * tests cover the background colour, pictures the cache does not hold, and sizes that are refused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/RenderTestSupport.h"

using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Engine;
using testsupport::Near;
using testsupport::PixelOf;

namespace {

// The background of the screen area when no clear colour has been set; the bars beside it are
// black instead.
const glm::ivec3 kPage{246, 241, 231};
const glm::ivec3 kBlack{0, 0, 0};
const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kBlue{0, 0, 255};
const glm::ivec3 kGreen{0, 255, 0};

// The centre and size are in reference units and the angle is in degrees.
DrawItem Rect(glm::vec2 center, glm::vec2 size, Color color, float angle = 0.0f) { return testsupport::Quad(0, center, size, color, angle); }

struct Probe {
    glm::ivec2 at;  // target pixel
    glm::ivec3 rgb;
};

// An empty item list is a valid case: it shows the bare background.
struct Case {
    std::string name;
    glm::ivec2 pixels;
    std::vector<DrawItem> items;
    std::vector<Probe> probes;
};

class RasterizerTest : public ::testing::Test {
protected:
    // Must stay above the textures reference, which is initialised from this engine's renderer.
    Engine engine{Engine::Options{}};
    platform::TextureCache& textures = engine.GetRenderer().Textures();

    // The items keep their order, which decides what covers what. A failed ASSERT leaves only this
    // function, so the caller's loop goes on to its next case; the case name in each message tells
    // them apart.
    void Check(const Case& c) {
        DrawList list;
        for (const DrawItem& item : c.items) list.Add(item);
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(engine.GetRenderer().Capture(list, c.pixels, rgb)) << c.name;
        // Three bytes per pixel, without alpha: 540x960 gives 1,555,200 bytes.
        ASSERT_EQ(rgb.size(), static_cast<size_t>(c.pixels.x * c.pixels.y * 3)) << c.name;
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(PixelOf(rgb, c.pixels, p.at.x, p.at.y), p.rgb)) << c.name << " at " << p.at.x << "," << p.at.y;
    }
};

TEST_F(RasterizerTest, PlainRectanglesOnThePortraitScreen) {
    // 540x960 shows the reference screen at half size: reference (x, y) is pixel (x/2, y/2).
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // Probes sit a few pixels either side of an edge. The single rectangle at (270, 480), 200 by
    // 100, becomes pixels 85 to 185 across and 215 to 265 down, so 180 and 262 are red while 190
    // and 270 show the page. Blending is checked by value: half blue over the page (246, 241, 231)
    // gives (123, 121, 243) after rounding.
    const std::vector<Case> cases = {
        {"empty page", {540, 960}, {}, {{{0, 0}, kPage}, {{539, 959}, kPage}, {{270, 480}, kPage}}},
        {"one rectangle",
         {540, 960},
         {Rect({270, 480}, {200, 100}, red)},
         {{{135, 240}, kRed}, {{180, 240}, kRed}, {{135, 262}, kRed}, {{190, 240}, kPage}, {{135, 270}, kPage}}},
        {"later items cover earlier ones",
         {540, 960},
         {Rect({540, 960}, {400, 400}, red), Rect({540, 960}, {100, 100}, blue)},
         {{{270, 480}, kBlue}, {{270, 400}, kRed}}},
        {"half alpha blends over what is below",
         {540, 960},
         {Rect({540, 960}, {400, 400}, {0, 0, 0, 1}), Rect({540, 960}, {400, 400}, {1, 1, 1, 0.5f})},
         {{{270, 480}, {128, 128, 128}}}},
        {"half alpha over the page",
         {540, 960},
         {Rect({540, 960}, {400, 400}, {0, 0, 1, 0.5f})},
         {{{270, 480}, {123, 121, 243}}}},
        {"fully transparent draws nothing", {540, 960}, {Rect({540, 960}, {400, 400}, {1, 0, 0, 0})}, {{{270, 480}, kPage}}},
        {"a quarter turn stands a bar up",
         {540, 960},
         {Rect({540, 960}, {400, 40}, red, 90.0f)},
         {{{270, 400}, kRed}, {{270, 560}, kRed}, {{350, 480}, kPage}, {{190, 480}, kPage}}},
        // Clockwise on a y-down screen: the bar's right end dips below the centre line.
        {"an eighth turn is clockwise",
         {540, 960},
         {Rect({540, 960}, {400, 40}, red, 45.0f)},
         {{{320, 530}, kRed}, {{220, 430}, kRed}, {{320, 430}, kPage}, {{220, 530}, kPage}}},
        {"a clip keeps only its rectangle",
         {540, 960},
         {[&] {
             // The rectangle covers pixels 20 to 520 across and 230 to 730 down, so all three
             // probes lie inside it. The clip ends at pixel 270 across and 480 down, and it alone
             // keeps (280, 400) and (200, 490) on the page colour.
             DrawItem item = Rect({540, 960}, {1000, 1000}, red);
             item.clipped = true;
             item.clip = {0, 0, 540, 960};
             return item;
         }()},
         {{{200, 400}, kRed}, {{280, 400}, kPage}, {{200, 490}, kPage}}},
        {"an empty clip draws nothing",
         {540, 960},
         {[&] {
             DrawItem item = Rect({540, 960}, {1000, 1000}, red);
             item.clipped = true;
             // Zero width is enough to make the clip empty, even with a height of 50. It must not
             // be taken for "no clip", which is what the separate flag is for.
             item.clip = {100, 100, 0, 50};
             return item;
         }()},
         {{{270, 480}, kPage}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(RasterizerTest, LandscapeTargetsShowBlackBarsBesideTheScreen) {
    // 1920x1080: scale 0.5625, the reference screen is 607.5 pixels wide starting at x 656.25.
    const Color red{1, 0, 0, 1};
    // The page ends at x 1263.75 on the 1920 wide target. The 100 unit square in the corner is
    // 56.25 pixels wide and ends at 712.5, so 710 is red and 716 is page. The squares centred on
    // the screen's side edges would reach 112.5 pixels into each bar if they were not cut off. At
    // 2160x1920 the scale is 1 and the bars are 540 pixels wide.
    const std::vector<Case> cases = {
        {"bars and page", {1920, 1080}, {}, {{{0, 540}, kBlack}, {{650, 540}, kBlack}, {{1270, 540}, kBlack}, {{1919, 0}, kBlack}, {{662, 540}, kPage}, {{1258, 1079}, kPage}, {{960, 0}, kPage}}},
        {"the reference corner lands at the offset",
         {1920, 1080},
         {Rect({50, 50}, {100, 100}, red)},
         {{{660, 4}, kRed}, {{710, 54}, kRed}, {{716, 20}, kPage}, {{652, 20}, kBlack}}},
        {"nothing spills into the bars",
         {1920, 1080},
         {Rect({0, 960}, {400, 400}, red), Rect({1080, 960}, {400, 400}, red)},
         {{{640, 540}, kBlack}, {{660, 540}, kRed}, {{1260, 540}, kRed}, {{1275, 540}, kBlack}}},
        {"a wide target scales the same way up",
         {2160, 1920},
         {Rect({540, 960}, {100, 100}, red)},
         {{{1080, 960}, kRed}, {{539, 960}, kBlack}, {{541, 960}, kPage}, {{1620, 960}, kBlack}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(RasterizerTest, PicturesHonourUvFlipAndTint) {
    // Left texel red, right texel blue.
    const platform::TextureId halves = textures.FromPixels({2, 1}, {255, 0, 0, 255, 0, 0, 255, 255});
    // A single white texel leaves the tint as the only source of colour.
    const platform::TextureId white = textures.FromPixels({1, 1}, {255, 255, 255, 255});
    ASSERT_NE(halves, 0u);
    ASSERT_NE(white, 0u);
    // The uv holds the left, top, right and bottom of the part to show, as fractions of the
    // picture.
    auto picture = [](platform::TextureId id, glm::vec4 uv, bool flip, Color tint = {}) {
        DrawItem item = Rect({540, 960}, {400, 200}, tint);
        item.texture = id;
        item.uv = uv;
        item.flipX = flip;
        return item;
    };
    // The item covers target pixels 170..370 across; probe well inside each half.
    const glm::ivec2 left{200, 480}, right{340, 480};
    // Mirroring can come from the flip flag or from a uv whose left exceeds its right, and using
    // both restores the picture. A uv with equal left and right has no width, so nothing is drawn
    // rather than one stretched column.
    const std::vector<Case> cases = {
        {"whole picture", {540, 960}, {picture(halves, {0, 0, 1, 1}, false)}, {{left, kRed}, {right, kBlue}}},
        {"flipped", {540, 960}, {picture(halves, {0, 0, 1, 1}, true)}, {{left, kBlue}, {right, kRed}}},
        {"half a turn", {540, 960}, {[&] {
             // Half a turn about the centre swaps left and right, which looks like a flip here
             // because both rows of probes would be alike.
             DrawItem item = picture(halves, {0, 0, 1, 1}, false);
             item.angle = 180.0f;
             return item;
         }()}, {{left, kBlue}, {right, kRed}}},
        {"right half only", {540, 960}, {picture(halves, {0.5f, 0, 1, 1}, false)}, {{left, kBlue}, {right, kBlue}}},
        {"uv running backwards mirrors", {540, 960}, {picture(halves, {1, 0, 0, 1}, false)}, {{left, kBlue}, {right, kRed}}},
        {"backwards and flipped cancel", {540, 960}, {picture(halves, {1, 0, 0, 1}, true)}, {{left, kRed}, {right, kBlue}}},
        {"an empty uv draws nothing", {540, 960}, {picture(halves, {0.5f, 0, 0.5f, 1}, false)}, {{left, kPage}, {right, kPage}}},
        {"tint multiplies", {540, 960}, {picture(white, {0, 0, 1, 1}, false, {0, 1, 0, 1})}, {{left, kGreen}, {right, kGreen}}},
        {"tint alpha fades", {540, 960}, {picture(white, {0, 0, 1, 1}, false, {0, 0, 1, 0.5f})}, {{left, {123, 121, 243}}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(RasterizerTest, SceneBackgroundReplacesThePage) {
    // Channels run from 0 to 1: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153. The probe at x 10
    // shows that the bars do not take this colour.
    engine.GetRenderer().SetClearColor({0.2f, 0.4f, 0.6f, 1.0f});
    Check({"own background", {1920, 1080}, {}, {{{960, 540}, {51, 102, 153}}, {{10, 540}, kBlack}}});
}

TEST_F(RasterizerTest, ReleasedAndUnknownPicturesAreSkippedWithOneLine) {
    platform::LogCapture log;
    const platform::TextureId gone = textures.FromPixels({1, 1}, {255, 0, 0, 255});
    textures.Release(gone);
    DrawItem item = Rect({540, 960}, {400, 400}, {});
    item.texture = gone;
    // Three captures of the same released id must add one line between them, and the frame itself
    // still succeeds.
    for (int i = 0; i < 3; ++i) Check({"released", {540, 960}, {item}, {{{270, 480}, kPage}}});
    // Another id gets its own line, so the message is limited per picture and not once for all.
    item.texture = 9999;
    Check({"unknown", {540, 960}, {item}, {{{270, 480}, kPage}}});
    EXPECT_EQ(log.Count("A draw item names picture " + std::to_string(gone) +
                        ", which the texture cache does not hold; it is not drawn"),
              1);
    EXPECT_EQ(log.Count("A draw item names picture 9999, which the texture cache does not hold; it is not drawn"), 1);
}

TEST_F(RasterizerTest, RefusesSizesItCannotMake) {
    platform::LogCapture log;
    // Filled beforehand, so that finding it empty proves a refused capture clears old pixels.
    std::vector<uint8_t> rgb{1, 2, 3};
    // One zero side, one negative side and one above the limit of 16384.
    for (glm::ivec2 size : {glm::ivec2{0, 960}, glm::ivec2{540, -1}, glm::ivec2{20000, 10}}) {
        // Without this the count of one below would include the line from the previous size.
        log.Clear();
        EXPECT_FALSE(engine.GetRenderer().Capture(DrawList{}, size, rgb)) << size.x << "x" << size.y;
        EXPECT_TRUE(rgb.empty());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, "Could not capture the frame: a picture of " + std::to_string(size.x) + "x" +
                                             std::to_string(size.y) + " pixels cannot be made (each side must be 1 to 16384)");
    }
}

}  // namespace
