/*
 * Checks how sprites in a scene become draw items: place, order, tint, visibility and the
 * resolution of their pictures. Most tests build a scene with MakeSprite, change it, and read the
 * items of the next frame, without drawing a pixel. Frames have memory, since the picture size
 * chosen for an SVG depends on the frame before, so the number of Frame() calls in a test matters.
 * One test captures real pixels, and the last builds a sprite from JSON data.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldGraphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using platform::DrawItem;
using platform::Engine;
using platform::GameObject;
using platform::SpriteRenderer;

namespace {

// In reference pixels. Rotations go through float arithmetic, so exact equality would be too
// strict.
constexpr float kDrawTolerance = 1e-3f;
const char* kSvg = "art/halves.svg";  // 40x20: natural size 0.4 x 0.2 units
const char* kPng = "art/tiny.png";    // 3x2

class SpriteRendererTest : public ::testing::Test {
protected:
    // Both pictures are in the folder before the engine is given it.
    SpriteRendererTest() {
        testsupport::WriteFile(assets.Path() / kSvg, testsupport::kHalvesSvg);
        testsupport::WriteFile(assets.Path() / kPng, testsupport::kTinyPng);
        Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<Engine>(options);
    }

    // The scene owns the object and its sprite, so the returned reference is good until that
    // object is destroyed.
    SpriteRenderer& MakeSprite(const std::string& name, const std::string& path, glm::vec2 at = {0, 0}, int order = 0,
                               GameObject* parent = nullptr) {
        GameObject& o = engine->GetScene().CreateObject(name);
        if (parent != nullptr) o.SetParent(parent, false);
        // Set after parenting, so the given place counts in the parent's space when there is one.
        o.SetLocalPosition({at, 0.0f});
        SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
        sprite.SetSprite({path});
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // Each call builds a new frame and returns its items as a copy, in the order they are drawn,
    // back to front.
    std::vector<DrawItem> Frame() { return engine->GetRenderer().BuildFrame().Items(); }

    platform::TextureCache& Textures() { return engine->GetRenderer().Textures(); }

    // Declared before the engine, so the folder outlives it.
    testsupport::TempDir assets{"sprites"};
    std::unique_ptr<Engine> engine;
};

TEST_F(SpriteRendererTest, DrawsAtTheObjectsPlaceTurnAndScale) {
    struct Case {
        std::string name;
        std::function<void(SpriteRenderer&)> setUp;
        // Expected values are in reference pixels with y running down: world (1, 2) is 540 + 1 *
        // 100 and 960 - 2 * 100, so (640, 760). The z of 5 changes nothing.
        glm::vec2 center;
        glm::vec2 size;
        // In degrees. The screen's y runs against the world's, so a world turn of 30 is expected
        // as -30.
        float angle;
        bool flip;
    };
    // No camera: the view is centred on the origin at 100 pixels a unit.
    const std::vector<Case> cases = {
        {"natural size", [](SpriteRenderer&) {}, {540, 960}, {40, 20}, 0, false},
        {"placed", [](SpriteRenderer& s) { s.Object().SetPosition({1, 2, 5}); }, {640, 760}, {40, 20}, 0, false},
        {"own size", [](SpriteRenderer& s) { s.SetSize({2, 1}); }, {540, 960}, {200, 100}, 0, false},
        {"scaled", [](SpriteRenderer& s) { s.Object().SetLocalScale({2, 0.5f, 1}); }, {540, 960}, {80, 10}, 0, false},
        {"negative x scale mirrors", [](SpriteRenderer& s) { s.Object().SetLocalScale({-1, 1, 1}); }, {540, 960}, {40, 20}, 0, true},
        {"mirrored twice is not",
         [](SpriteRenderer& s) {
             // The mirroring scale and the flip field cancel out, so the item must not be flipped.
             s.Object().SetLocalScale({-1, 1, 1});
             s.SetFlipX(true);
         },
         {540, 960}, {40, 20}, 0, false},
        {"flip field", [](SpriteRenderer& s) { s.SetFlipX(true); }, {540, 960}, {40, 20}, 0, true},
        {"turned counter-clockwise in the world is clockwise negative on screen",
         [](SpriteRenderer& s) { s.Object().SetLocalEulerAngles({0, 0, 30}); }, {540, 960}, {40, 20}, -30, false},
        {"half a turn about y mirrors",
         [](SpriteRenderer& s) { s.Object().SetLocalEulerAngles({0, 180, 0}); }, {540, 960}, {40, 20}, 0, true},
        {"both scales negative is half a turn",
         [](SpriteRenderer& s) { s.Object().SetLocalScale({-1, -1, 1}); }, {540, 960}, {40, 20}, 180, false},
        {"raster picture's natural size", [](SpriteRenderer& s) { s.SetSprite({kPng}); }, {540, 960}, {3, 2}, 0, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
        c.setUp(sprite);
        const std::vector<DrawItem> items = Frame();
        ASSERT_EQ(items.size(), 1u) << c.name;
        const DrawItem& item = items[0];
        EXPECT_NE(item.texture, 0u) << c.name;
        EXPECT_NEAR(item.center.x, c.center.x, kDrawTolerance) << c.name;
        EXPECT_NEAR(item.center.y, c.center.y, kDrawTolerance) << c.name;
        EXPECT_NEAR(item.size.x, c.size.x, kDrawTolerance) << c.name;
        EXPECT_NEAR(item.size.y, c.size.y, kDrawTolerance) << c.name;
        // The remainder takes out whole turns, so -180 matches an expected 180: their difference
        // of -360 comes to 0.
        EXPECT_NEAR(std::remainder(item.angle - c.angle, 360.0f), 0.0f, kDrawTolerance) << c.name << ": " << item.angle;
        EXPECT_EQ(item.flipX, c.flip) << c.name;
        // Removed at once, so the next case again finds a single item in the frame.
        engine->GetScene().DestroyImmediate(sprite.Object());
    }
}

TEST_F(SpriteRendererTest, ChildrenFollowTheirParentsTransform) {
    GameObject& parent = engine->GetScene().CreateObject("parent");
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    MakeSprite("child", kSvg, {1, 0}, 0, &parent);
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    // Local (1, 0) turned a quarter and doubled is world (0, 2).
    EXPECT_NEAR(items[0].center.x, 540.0f, kDrawTolerance);
    EXPECT_NEAR(items[0].center.y, 760.0f, kDrawTolerance);
    // The size is the sprite's own, 40x20 doubled, and is not swapped by the quarter turn; the
    // angle alone carries that.
    EXPECT_NEAR(items[0].size.x, 80.0f, kDrawTolerance);
    EXPECT_NEAR(items[0].size.y, 40.0f, kDrawTolerance);
    EXPECT_NEAR(items[0].angle, -90.0f, kDrawTolerance);
}

TEST_F(SpriteRendererTest, BackToFrontBySortingOrderThenCreation) {
    SpriteRenderer& a = MakeSprite("a", kSvg, {-2, 0}, 1);
    MakeSprite("b", kSvg, {-1, 0}, 0);
    MakeSprite("c", kSvg, {0, 0}, 0);
    MakeSprite("d", kSvg, {1, 0}, -1);
    // Turns a frame into a word by reading each item's x: 340 is (340 - 540) / 100 = -2, and two
    // letters before 'c' is 'a'. The first letter is the one farthest back.
    auto order = [&] {
        std::string names;
        // Each sprite sits at its own x: -2 a, -1 b, 0 c, 1 d.
        for (const DrawItem& item : Frame()) names += static_cast<char>('c' + static_cast<int>(std::lround((item.center.x - 540.0f) / 100.0f)));
        return names;
    };
    EXPECT_EQ(order(), "dbca");
    // Now a and d share order -1, and a goes first because it was created first.
    a.SetSortingOrder(-1);
    EXPECT_EQ(order(), "adbc") << "equal orders keep creation order";
}

// A canvas that draws one item at a given screen x.
class MarkerCanvas final : public platform::Component, public platform::CanvasLayer {
public:
    // In reference pixels on the screen, unlike the sprites' world units.
    float x = 0.0f;
    int CanvasOrder() const override { return 0; }
    void DrawUi(platform::DrawList& list, platform::TextureCache&) override {
        DrawItem item;
        item.center = {x, 960.0f};
        // The item keeps its default texture and size, as the test reads just its position in the
        // list.
        list.Add(item);
    }
    bool BlocksPointer(const glm::vec2&) const override { return false; }
};

TEST_F(SpriteRendererTest, OverUiGraphicsComeAfterEveryCanvasInTheirOwnOrder) {
    SpriteRenderer& a = MakeSprite("a", kSvg, {-2, 0}, 1);
    MakeSprite("b", kSvg, {-1, 0}, 0);
    SpriteRenderer& c = MakeSprite("c", kSvg, {0, 0}, 0);
    MakeSprite("d", kSvg, {1, 0}, -1);
    MarkerCanvas& canvas = engine->GetScene().CreateObject("canvas").AddComponent<MarkerCanvas>();
    canvas.x = 740.0f;  // read as 'e'
    engine->GetRenderer().Add(canvas, canvas);
    // Same reading as in the test above; the canvas at 740 is (740 - 540) / 100 = 2 letters after
    // 'c'.
    auto order = [&] {
        std::string names;
        for (const DrawItem& item : Frame()) names += static_cast<char>('c' + static_cast<int>(std::lround((item.center.x - 540.0f) / 100.0f)));
        return names;
    };
    EXPECT_EQ(order(), "dbcae") << "by default the world is under the canvas";
    // Of the two lifted sprites c has order 0 and a has order 1, so they follow the canvas as c,
    // a. The other two stay beneath it as d, b.
    a.overUi = true;
    c.overUi = true;
    EXPECT_EQ(order(), "dbeca");
    a.SetSortingOrder(-1);
    EXPECT_EQ(order(), "dbeac") << "sorting order still rules among the ones over the canvas";
    // Undoes the Add from above while the canvas still exists.
    engine->GetRenderer().Remove(canvas);
}

TEST_F(SpriteRendererTest, StillLayersAreTheWorldUnderTheUiBelowTheMarkedOrder) {
    platform::Renderer& renderer = engine->GetRenderer();
    SpriteRenderer& back = MakeSprite("back", kSvg, {-2, 0}, -3);
    MakeSprite("board", kSvg, {-1, 0}, 4);
    MakeSprite("piece", kSvg, {0, 0}, 5);
    SpriteRenderer& over = MakeSprite("over", kSvg, {1, 0}, -5);
    over.overUi = true;
    MakeSprite("gone", kSvg, {40, 0}, 0);  // off screen: not drawn, so not counted
    // The count is taken right after the frame is built, as a mark or order set before it has to
    // show in it. The four items are back, board, piece and over.
    auto still = [&] {
        const platform::DrawList& list = renderer.BuildFrame();
        EXPECT_EQ(list.Items().size(), 4u);
        return list.StillLayers();
    };
    EXPECT_EQ(still(), 0u) << "nothing is still until the game marks an order";
    // The mark itself is excluded: orders -3 and 4 count, while the piece at 5 does not.
    renderer.SetStillLayersBelow(5);
    EXPECT_EQ(still(), 2u) << "back and board; the graphic over the UI is drawn last whatever its order";
    renderer.SetStillLayersBelow(-10);
    EXPECT_EQ(still(), 0u);
    // Even a mark above each order leaves out the sprite over the UI, so three of four are still.
    renderer.SetStillLayersBelow(100);
    EXPECT_EQ(still(), 3u);
    renderer.SetStillLayersBelow(5);
    // Raises back above the mark, which leaves the board as the one still graphic.
    back.SetSortingOrder(6);
    EXPECT_EQ(still(), 1u) << "a graphic raised above the mark leaves the still layers";
    renderer.SetStillLayersBelow(std::nullopt);
    EXPECT_EQ(still(), 0u);
}

TEST_F(SpriteRendererTest, TintComesThroughTheTintableInterface) {
    SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
    platform::Tintable& tint = sprite;
    // These values are exact in binary, so the colours can be compared with == after passing
    // through the component.
    tint.SetColor({0.5f, 0.25f, 1.0f, 0.75f});
    EXPECT_EQ(sprite.GetColor(), (platform::Color{0.5f, 0.25f, 1.0f, 0.75f}));
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].color, (platform::Color{0.5f, 0.25f, 1.0f, 0.75f}));
}

TEST_F(SpriteRendererTest, HiddenSpritesAreNotDrawn) {
    platform::LogCapture log;
    struct Case {
        std::string name;
        std::function<void(SpriteRenderer&)> hide;
    };
    // Two cases rest on geometry: x = 6 puts the centre at 540 + 600 = 1140, and the 40 pixel wide
    // sprite starts at 1120, past the screen's 1080. A zero x scale leaves no width to draw.
    const std::vector<Case> cases = {
        {"inactive object", [](SpriteRenderer& s) { s.Object().SetActive(false); }},
        {"disabled component", [](SpriteRenderer& s) { s.SetEnabled(false); }},
        {"empty sprite", [](SpriteRenderer& s) { s.SetSprite({}); }},
        {"fully transparent", [](SpriteRenderer& s) { s.SetColor({1, 1, 1, 0}); }},
        {"scaled to nothing", [](SpriteRenderer& s) { s.Object().SetLocalScale({0, 1, 1}); }},
        {"off screen", [](SpriteRenderer& s) { s.Object().SetPosition({6, 0, 0}); }},
        {"missing picture", [](SpriteRenderer& s) { s.SetSprite({"art/none.svg"}); }},
    };
    for (const Case& c : cases) {
        SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
        c.hide(sprite);
        // Several frames are built so that a message repeated each frame would show in the count
        // below.
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Frame().empty()) << c.name;
        engine->GetScene().DestroyImmediate(sprite.Object());
    }
    EXPECT_EQ(log.Count("There is no picture file assets/art/none.svg"), 1);
    // The missing picture's line is the sole entry, so the other ways to hide a sprite log
    // nothing.
    EXPECT_EQ(log.Entries().size(), 1u);

    // Inside an inactive parent, and drawn again once it is active.
    GameObject& parent = engine->GetScene().CreateObject("parent");
    MakeSprite("child", kSvg, {0, 0}, 0, &parent);
    parent.SetActive(false);
    EXPECT_TRUE(Frame().empty());
    parent.SetActive(true);
    EXPECT_EQ(Frame().size(), 1u);
    // Just inside the screen's edge still counts.
    MakeSprite("edge", kSvg, {5.55f, 0});
    EXPECT_EQ(Frame().size(), 2u);
}

TEST_F(SpriteRendererTest, SvgIsAskedForAtTheSizeItIsShown) {
    SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
    sprite.SetSize({4, 2});
    auto pictureSize = [&] {
        const std::vector<DrawItem> items = Frame();
        // A frame without exactly one item gives (-1, -1), which equals none of the expected
        // sizes.
        return items.size() == 1 ? Textures().Size(items[0].texture) : glm::ivec2(-1);
    };
    // A size change is drawn from a stepped size for a frame; the next frame is exact.
    auto settledSize = [&] {
        // This frame may use the stepped size, so its result is dropped.
        pictureSize();
        return pictureSize();
    };
    EXPECT_EQ(pictureSize(), glm::ivec2(400, 200)) << "the first frame is exact at once";

    // Zoomed in twice as far: twice the pixels, not a blurred stretch.
    GameObject& cameraObject = engine->GetScene().CreateObject("camera");
    // Half the view's height in units: 9.6 units over 1920 pixels is 200 pixels a unit, so 4x2
    // units need 800x400.
    cameraObject.AddComponent<platform::Camera>().orthographicSize = 4.8f;
    EXPECT_EQ(settledSize(), glm::ivec2(800, 400));
    // Without a camera the view is back at 100 pixels a unit, so the next check starts from
    // 400x200 and halves it.
    engine->GetScene().DestroyImmediate(cameraObject);

    // A window at half the reference size needs half the pixels; the item keeps its screen size.
    engine->GetRenderer().SetDetailScale(0.5f);
    EXPECT_EQ(settledSize(), glm::ivec2(200, 100));
    // The detail scale changes the picture's resolution and not the item: 4 units are still 400
    // reference pixels.
    EXPECT_NEAR(Frame()[0].size.x, 400.0f, kDrawTolerance);
    engine->GetRenderer().SetDetailScale(1.0f);
    EXPECT_EQ(settledSize(), glm::ivec2(400, 200));
}

TEST_F(SpriteRendererTest, GrowingSpritesReuseSteppedSizesThenSettleExactly) {
    SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
    sprite.SetSize({4, 2});
    // Builds a frame per call, so one call follows each change of scale and the sprite is not
    // allowed to settle in between. With no item, at(0) throws and fails the test.
    auto pictureSize = [&] { return Textures().Size(Frame().at(0).texture); };
    EXPECT_EQ(pictureSize(), glm::ivec2(400, 200));
    std::vector<glm::ivec2> during;
    for (float scale = 1.0f; scale <= 1.1f; scale += 0.005f) {
        sprite.Object().SetLocalScale({scale, scale, 1});
        during.push_back(pictureSize());
    }
    // 400..440 pixels wide crosses only three steps of the ladder (413, 431, 450).
    for (size_t i = 1; i < during.size(); ++i) {
        // A size on the ladder is its own step, so this checks that the picture was made at a step
        // and not at the exact size shown.
        EXPECT_EQ(during[i], platform::TextureCache::SteppedSize(glm::vec2(during[i])));
        EXPECT_GE(during[i].x, during[i - 1].x);
    }
    EXPECT_EQ(during.back(), glm::ivec2(450, 225));
    // Held still, it is drawn from a picture of exactly its size.
    const float last = sprite.Object().LocalScale().x;
    // The scale is read back from the sprite, since adding 0.005f repeatedly does not end at
    // exactly 1.1. This is the second frame at that scale, so the size has settled.
    EXPECT_EQ(pictureSize(), platform::TextureCache::ExactSize({400 * last, 200 * last}));
}

TEST_F(SpriteRendererTest, FramePixelsShowTheSprite) {
    SpriteRenderer& sprite = MakeSprite("sprite", kSvg);
    sprite.SetSize({4, 2});
    std::vector<uint8_t> rgb;
    const glm::ivec2 size{540, 960};
    ASSERT_TRUE(engine->GetRenderer().Capture(size, rgb));
    // 400x200 reference pixels about the centre: 200x100 here; red on the left, blue on the right.
    EXPECT_TRUE(testsupport::Near(testsupport::PixelOf(rgb, size, 200, 480), {255, 0, 0}));
    EXPECT_TRUE(testsupport::Near(testsupport::PixelOf(rgb, size, 340, 480), {0, 0, 255}));
    // At half size the sprite covers x 170 to 370 and y 430 to 530, so y = 540 is page just below
    // it.
    EXPECT_TRUE(testsupport::Near(testsupport::PixelOf(rgb, size, 270, 540), {246, 241, 231}));
    // Half a turn about the centre keeps the same outline and swaps the colours, so the same two
    // points can be read again.
    sprite.Object().SetLocalEulerAngles({0, 0, 180});
    ASSERT_TRUE(engine->GetRenderer().Capture(size, rgb));
    EXPECT_TRUE(testsupport::Near(testsupport::PixelOf(rgb, size, 200, 480), {0, 0, 255}));
    EXPECT_TRUE(testsupport::Near(testsupport::PixelOf(rgb, size, 340, 480), {255, 0, 0}));
}

TEST_F(SpriteRendererTest, LoadsFromDataFiles) {
    // The colour ends in its alpha: 80 in hexadecimal is 128, so 128 / 255 or about 0.502. Both
    // flags are set to true, the opposite of what the sprites above start with, so a field that is
    // not read would show.
    const nlohmann::json data = {
        {"name", "Boy"},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", kSvg}, {"color", "#FF000080"}, {"flipX", true}, {"sortingOrder", 3}, {"overUi", true}, {"size", {1.5, 2}}}}}};
    std::string error;
    const auto boy = engine->Assets().BuildTree(data, "inline.json", error);
    ASSERT_NE(boy, nullptr) << error;
    // Points into the built object, so it is good as long as boy is.
    const SpriteRenderer* sprite = boy->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite().path, kSvg);
    // 128 / 255 has no exact binary form, so the alpha is compared with a small tolerance.
    EXPECT_NEAR(sprite->GetColor().a, 128.0f / 255.0f, 1e-4f);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_TRUE(sprite->overUi);
    EXPECT_EQ(sprite->Size(), glm::vec2(1.5f, 2.0f));
}

}  // namespace
