// A list's still layers kept in a texture must draw exactly the pixels of drawing every item anew.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/system/Backend.h"
#include "platform/system/Graphics.h"

using platform::Color;
using platform::DrawItem;
using platform::DrawList;

namespace {

// A quarter of the 1080x1920 reference on both sides, so the proportions match. The letterbox step
// later breaks that match with a 1920x1920 reference.
constexpr glm::ivec2 kStillTarget{270, 480};
constexpr glm::vec2 kStillReference{1080.0f, 1920.0f};

// An off-screen target kept between draws, as a window is, read back after each.
struct StillTarget {
    StillTarget(platform::Engine& engine, glm::ivec2 size) {
        std::string error;
        // The frame is opened on the renderer's own texture cache, the one the fixture makes its
        // pictures in, so the ids in a list mean the same pictures here.
        frame = engine.GetBackend().GetGraphics().OpenOffscreen(engine.GetRenderer().Textures(), size, error);
        // A constructor cannot use ASSERT, which returns from the function, so a failed open
        // leaves frame null. The tests check target.frame before their first draw.
        EXPECT_TRUE(frame) << error;
    }
    // Needs an open frame. Draw and Read report failure through error, and the pixels come back by
    // value, so two results can be compared byte for byte.
    std::vector<uint8_t> Draw(const DrawList& list, glm::vec2 reference, const Color& background) {
        std::string error;
        std::vector<uint8_t> rgb;
        EXPECT_TRUE(frame->Draw(list, reference, background, error)) << error;
        EXPECT_TRUE(frame->Read(rgb, error)) << error;
        return rgb;
    }
    std::unique_ptr<platform::OffscreenFrame> frame;
};

// A picture with every channel varying and a soft alpha edge, so blending and filtering show.
std::vector<uint8_t> StillGradient(glm::ivec2 size) {
    std::vector<uint8_t> rgba;
    // Row by row with four bytes a pixel, so 64x48 gives the 12288 bytes FromPixels needs. Blue
    // wraps in the cast: at (63, 47) it is 110 * 7 = 770, stored as 2. Alpha runs 0, 60, 120, 180
    // over the first four columns and is 255 from there on.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 255 / size.x), static_cast<uint8_t>(y * 255 / size.y),
                                     static_cast<uint8_t>((x + y) * 7), static_cast<uint8_t>(x < 4 ? 60 * x : 255)});
    return rgba;
}

// The board of a page: still layers (a picture, a turned translucent card, a clipped strip, a
// mirrored picture), then what moves over them (a translucent picture and a plain rectangle).
struct StillScene {
    std::vector<DrawItem> still;
    std::vector<DrawItem> moving;
    // SetStillLayers is given a count, so the still items must go in first and the moving ones
    // after them. With marked false the items and their order are the same and only the mark is
    // left out.
    DrawList List(bool marked = true) const {
        DrawList list;
        for (const DrawItem& item : still) list.Add(item);
        if (marked) list.SetStillLayers(still.size());
        for (const DrawItem& item : moving) list.Add(item);
        return list;
    }
};

// Members are set up in the order they are declared, before the constructor body runs: the engine
// first, then the reference to its cache, then the ids the body fills in.
class StillLayersTest : public ::testing::Test {
protected:
    StillLayersTest() {
        art = textures.FromPixels({64, 48}, StillGradient({64, 48}));
        piece = textures.FromPixels({20, 20}, StillGradient({20, 20}));
        // The steps below change these items by position: index 0 is the large picture, 1 the
        // translucent card, 2 the strip.
        scene.still = {testsupport::Quad(art, {540, 700}, {1000, 900}, {1, 1, 1, 1}),
                       testsupport::Quad(0, {400, 1200}, {500, 300}, {0.2f, 0.6f, 0.9f, 0.5f}, 17.0f),
                       testsupport::Quad(art, {700, 1500}, {600, 200}, {1, 0.8f, 0.6f, 1}, 0.0f)};
        scene.still[2].clipped = true;
        scene.still[2].clip = {500, 1450, 300, 120};
        // Added last, so the step that hides a layer with pop_back removes this mirrored picture.
        scene.still.push_back(testsupport::Quad(art, {300, 400}, {300, 200}, {1, 1, 1, 0.75f}));
        scene.still.back().flipX = true;
        scene.moving = {testsupport::Quad(piece, {500, 900}, {220, 220}, {1, 1, 1, 0.8f}, 30.0f),
                        testsupport::Quad(0, {800, 300}, {90, 60}, {1, 0, 0, 1})};
    }

    // What a new rasterizer draws with no still layers marked: every item drawn anew.
    std::vector<uint8_t> Direct(const StillScene& s, glm::vec2 reference = kStillReference, Color background = kPage) {
        // A target opened for this one draw has nothing kept from earlier frames, which makes its
        // pixels a fair reference. It shares the engine's textures, so a picture released there is
        // missing here too.
        StillTarget fresh(engine, kStillTarget);
        return fresh.Draw(s.List(false), reference, background);
    }

    static constexpr Color kPage{246.0f / 255.0f, 241.0f / 255.0f, 231.0f / 255.0f, 1.0f};
    platform::Engine engine{platform::Engine::Options{}};
    platform::TextureCache& textures = engine.GetRenderer().Textures();
    platform::TextureId art = 0;
    platform::TextureId piece = 0;
    StillScene scene;
};

TEST_F(StillLayersTest, KeptLayersDrawTheSamePixelsAsDrawingEverything) {
    StillTarget target(engine, kStillTarget);
    ASSERT_TRUE(target.frame);
    glm::vec2 reference = kStillReference;
    Color background = kPage;

    struct Step {
        std::string name;
        std::function<void()> change;
        bool copied;        // the still layers came from their texture
        uint64_t redraws;   // times they were drawn into it so far
    };
    // The steps build on one another and cannot be reordered. A changed still layer is drawn
    // directly and the count stays; the next unchanged frame draws the layers into the texture,
    // raises the count and copies. The colour change thus gives (false, 1), then (true, 2). In the
    // last two steps the list is unchanged but the texture is no longer good, so it is redrawn and
    // copied in the same frame: 7 becomes 8, then 9.
    const std::vector<Step> steps = {
        {"first frame: nothing kept yet", [] {}, false, 0},
        {"unchanged: kept and copied", [] {}, true, 1},
        {"only what moves moved", [&] { scene.moving[0].center += glm::vec2(37, -21); }, true, 1},
        {"moved and turned again", [&] { scene.moving[0].angle = 75.0f; scene.moving[1].center.y += 400; }, true, 1},
        {"a still layer's colour changed", [&] { scene.still[1].color.a = 0.3f; }, false, 1},
        {"steady again", [] {}, true, 2},
        {"a still layer moved", [&] { scene.still[0].center.x += 1; }, false, 2},
        {"steady after the move", [] {}, true, 3},
        {"a still layer hidden", [&] { scene.still.pop_back(); }, false, 3},
        {"steady without it", [] {}, true, 4},
        {"the still layers changed order", [&] { std::swap(scene.still[0], scene.still[1]); }, false, 4},
        {"steady in the new order", [] {}, true, 5},
        {"a new background", [&] { background = {0.1f, 0.2f, 0.3f, 1.0f}; }, false, 5},
        {"steady on it", [] {}, true, 6},
        {"a wider screen letterboxed", [&] { reference = {1920.0f, 1920.0f}; }, false, 6},
        {"steady letterboxed", [] {}, true, 7},
        {"the device lost its textures", [&] { target.frame->ForgetTextures(); }, true, 8},
        {"a still picture let go by the cache", [&] { textures.Release(art); }, true, 9},
    };
    for (const Step& step : steps) {
        // The change has to come before the draw, as List() copies the scene's items at that
        // moment.
        step.change();
        const std::vector<uint8_t> drawn = target.Draw(scene.List(), reference, background);
        EXPECT_EQ(target.frame->LastDrawCopiedStill(), step.copied) << step.name;
        EXPECT_EQ(target.frame->StillRedraws(), step.redraws) << step.name;
        // Direct draws on a target of its own, so it leaves the counters checked above alone. The
        // match is exact, with no tolerance for rounding.
        EXPECT_TRUE(drawn == Direct(scene, reference, background)) << step.name << ": the pixels differ from drawing every item";
    }
}

TEST_F(StillLayersTest, WithoutMarkedLayersNothingIsKept) {
    StillTarget target(engine, kStillTarget);
    ASSERT_TRUE(target.frame);
    // With marked layers the second unchanged frame is already copied, so three frames are enough
    // to show that nothing is kept here.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(target.Draw(scene.List(false), kStillReference, kPage) == Direct(scene));
        EXPECT_FALSE(target.frame->LastDrawCopiedStill());
    }
    EXPECT_EQ(target.frame->StillRedraws(), 0u);
}

TEST_F(StillLayersTest, OffScreenCapturesDrawTheMarkedListAsIs) {
    std::vector<uint8_t> marked;
    // Capture is given neither a reference nor a background, so equality also requires the
    // renderer's own settings to agree with kStillReference and kPage.
    ASSERT_TRUE(engine.GetRenderer().Capture(scene.List(), kStillTarget, marked));
    EXPECT_TRUE(marked == Direct(scene));
}

}  // namespace
