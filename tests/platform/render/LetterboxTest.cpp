/*
 * Checks how a 1080 by 1920 reference screen is scaled evenly and centred in a target of another
 * shape. Each test builds a Letterbox with Fit, then compares its scale, offset and pixel areas or
 * converts points between the two spaces.
 */
#include "platform/render/Letterbox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Letterbox;

namespace {

constexpr float kLetterboxTolerance = 1e-3f;
const glm::vec2 kReference{1080.0f, 1920.0f};

TEST(Letterbox, FitsTheReferenceScreenCentred) {
    struct Case {
        glm::vec2 target;
        float scale;
        glm::vec2 offset;
        glm::ivec4 area;
    };
    // The smaller of the two ratios is the scale. For 1920 by 1080 that is 1080 / 1920 = 0.5625;
    // the screen is then 607.5 wide, leaving (1920 - 607.5) / 2 = 656.25 on each side. A target
    // without width gives all zeros, offset included, even though it has a height.
    const std::vector<Case> cases = {
        {{1080, 1920}, 1.0f, {0, 0}, {0, 0, 1080, 1920}},
        {{540, 960}, 0.5f, {0, 0}, {0, 0, 540, 960}},
        {{1920, 1080}, 0.5625f, {656.25f, 0}, {656, 0, 608, 1080}},  // bars left and right
        {{1080, 2400}, 1.0f, {0, 240}, {0, 240, 1080, 1920}},         // a tall phone: bars above and below
        {{2160, 3840}, 2.0f, {0, 0}, {0, 0, 2160, 3840}},
        {{0, 960}, 0.0f, {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(kReference, c.target);
        const std::string what = std::to_string(c.target.x) + "x" + std::to_string(c.target.y);
        EXPECT_NEAR(box.scale, c.scale, kLetterboxTolerance) << what;
        EXPECT_NEAR(box.offset.x, c.offset.x, kLetterboxTolerance) << what;
        EXPECT_NEAR(box.offset.y, c.offset.y, kLetterboxTolerance) << what;
        EXPECT_EQ(box.Area(), c.area) << what;
    }
}

TEST(Letterbox, TargetPointsMapBackAndBarsClampToTheEdge) {
    const Letterbox box = Letterbox::Fit(kReference, {1920, 1080});
    struct Case {
        glm::vec2 target;
        glm::vec2 reference;
    };
    // The offset comes off, the scale is divided out, then the result is clamped: (700, 5000)
    // gives x = 43.75 / 0.5625 = 77.7778 and a y far past 1920, cut to 1920.
    const std::vector<Case> cases = {
        {{960, 540}, {540, 960}},
        {{656.25f, 0}, {0, 0}},
        {{1263.75f, 1080}, {1080, 1920}},
        {{100, 540}, {0, 960}},       // left bar
        {{1900, 10}, {1080, 17.7778f}},  // right bar
        {{-50, -50}, {0, 0}},         // outside the window altogether
        {{700, 5000}, {77.7778f, 1920}},
    };
    for (const Case& c : cases) {
        const glm::vec2 r = box.ToReference(c.target);
        EXPECT_NEAR(r.x, c.reference.x, kLetterboxTolerance) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(r.y, c.reference.y, kLetterboxTolerance) << c.target.x << "," << c.target.y;
    }
    // Inside the screen, the two directions undo each other.
    for (glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{123.5f, 1700}, glm::vec2{1080, 1920}}) {
        const glm::vec2 back = box.ToReference(box.ToTarget(p));
        EXPECT_NEAR(back.x, p.x, kLetterboxTolerance);
        EXPECT_NEAR(back.y, p.y, kLetterboxTolerance);
    }
    // An empty target leaves no scale to divide by, so a point maps to the origin exactly.
    EXPECT_EQ(Letterbox::Fit(kReference, {0, 0}).ToReference({10, 10}), glm::vec2(0, 0));
}

TEST(Letterbox, RectanglesAreCutToTheScreen) {
    const Letterbox box = Letterbox::Fit(kReference, {540, 960});
    struct Case {
        glm::vec4 rect;
        glm::ivec4 pixels;
    };
    // Rectangles are x, y, width, height. At scale 0.5, (1000, 1800, 500, 500) starts at (500,
    // 900) and would end at (750, 1150); cut at (540, 960), that leaves 40 by 60.
    const std::vector<Case> cases = {
        {{100, 200, 300, 400}, {50, 100, 150, 200}},
        {{-100, -100, 300, 300}, {0, 0, 100, 100}},
        {{1000, 1800, 500, 500}, {500, 900, 40, 60}},
        {{2000, 0, 100, 100}, {540, 0, 0, 50}},  // wholly outside: no width
        {{10, 10, 0, 0}, {5, 5, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(box.AreaOf(c.rect), c.pixels) << c.rect.x << "," << c.rect.y;
}

}  // namespace
