/*
 * Checks the draw items that an image produces: the part shown by a fill, the angle, and the size
 * and place of a loaded picture. Plain images are tested in the shared UI scene, while pictures
 * need an engine that is pointed at a temporary asset folder. In both cases the test sets fields
 * on the image, builds a frame and compares the resulting items with positions worked out by hand.
 */
#include "platform/ui/Image.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Transform.h"

using platform::DrawItem;
using platform::GameObject;
using platform::Image;

namespace {

class ImageDrawing : public uitest::UiTest {};

// A fill must cut the drawn rectangle and the texture range by the same fraction, so that the
// picture is cropped and not squeezed.
TEST_F(ImageDrawing, FillDrawsExactlyTheFilledFractionOfThePicture) {
    using Method = Image::FillMethod;
    using Origin = Image::FillOrigin;
    struct Case {
        const char* name;
        Method method;
        Origin origin;
        float amount;
        std::optional<DrawItem> expected;  // none: nothing drawn
    };
    // The image covers x 100..300, y 300..400 on screen.
    auto item = [](glm::vec2 center, glm::vec2 size, glm::vec4 uv) {
        // Fields not set here keep their defaults, and the later comparison covers the whole item,
        // so an unexpected change in another field can fail it too.
        DrawItem d;
        d.center = center;
        d.size = size;
        d.uv = uv;
        d.color = {0.2f, 0.4f, 0.6f, 0.8f};
        return d;
    };
    const DrawItem whole = item({200, 350}, {200, 100}, {0, 0, 1, 1});
    // Screen y grows downwards, so the bottom half is y 350..400 with centre 375 and texture range
    // 0.5..1, while the top half has centre 325 and range 0..0.5.
    const std::vector<Case> cases = {
        {"no fill: the whole picture", Method::None, Origin::LeftOrBottom, 0.3f, whole},
        {"horizontal 0", Method::Horizontal, Origin::LeftOrBottom, 0.0f, std::nullopt},
        {"horizontal half from the left", Method::Horizontal, Origin::LeftOrBottom, 0.5f, item({150, 350}, {100, 100}, {0, 0, 0.5f, 1})},
        {"horizontal half from the right", Method::Horizontal, Origin::RightOrTop, 0.5f, item({250, 350}, {100, 100}, {0.5f, 0, 1, 1})},
        {"horizontal 1", Method::Horizontal, Origin::RightOrTop, 1.0f, whole},
        {"vertical 0", Method::Vertical, Origin::LeftOrBottom, 0.0f, std::nullopt},
        {"vertical half from the bottom", Method::Vertical, Origin::LeftOrBottom, 0.5f, item({200, 375}, {200, 50}, {0, 0.5f, 1, 1})},
        {"vertical half from the top", Method::Vertical, Origin::RightOrTop, 0.5f, item({200, 325}, {200, 50}, {0, 0, 1, 0.5f})},
        {"vertical 1", Method::Vertical, Origin::LeftOrBottom, 1.0f, whole},
        {"above 1 counts as full", Method::Horizontal, Origin::LeftOrBottom, 1.5f, whole},
        {"below 0 counts as empty", Method::Vertical, Origin::RightOrTop, -0.5f, std::nullopt},
    };
    GameObject& canvas = MakeCanvas("canvas");
    Image& image = PlaceImage("bar", canvas, {100, 300}, {200, 100});
    image.color = {0.2f, 0.4f, 0.6f, 0.8f};
    // One image serves all the cases, so the three fill fields are set anew for each and nothing
    // carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        const std::vector<DrawItem> items = Frame();
        if (!c.expected) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0], *c.expected);
    }
}

TEST_F(ImageDrawing, UnknownFillIsReportedOnceAndDrawnWhole) {
    GameObject& canvas = MakeCanvas("canvas");
    Image& image = PlaceImage("bar", canvas, {0, 0}, {200, 100});
    // A value outside the named methods, such as bad data could hold. The half fill set next would
    // give a smaller item if it were applied, so the full 200x100 shows that it was ignored.
    image.fillMethod = static_cast<Image::FillMethod>(7);
    image.fillAmount = 0.5f;
    platform::LogCapture log;
    // The first of two frames, so that the count of 1 below proves the report is not repeated.
    Frame();
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size, glm::vec2(200, 100));
    EXPECT_EQ(log.Count("Image \"bar\" has an unknown fill (fillMethod 7, fillOrigin 0); it is drawn whole"), 1);
}

// The child label keeps angle 0 although its parent is turned by 30 degrees, and the ring still
// turns about its own centre, (100 + 100, 100 + 100).
TEST_F(ImageDrawing, ZRotationTurnsOnlyTheImagesOwnPicture) {
    GameObject& canvas = MakeCanvas("canvas");
    Image& ring = PlaceImage("ring", canvas, {100, 100}, {200, 200});
    PlaceImage("label", ring.Object(), {0, 0}, {50, 50});
    // Counter-clockwise in the layout's y-up terms is a negative angle on the y-down screen.
    ring.Object().SetLocalRotation(platform::Transform::FromEuler({0.0f, 0.0f, 30.0f}));
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0].angle, -30.0f, 1e-3f);
    EXPECT_EQ(items[0].center, glm::vec2(200, 200));
    EXPECT_EQ(items[1].angle, 0.0f);
}

// Content with one SVG picture, 40x20 as authored.
class ImageWithArt : public ::testing::Test {
protected:
    // The picture is written before the engine is created with the folder as its asset directory.
    // The rectangle and the image are kept as plain pointers into the engine's scene, so they are
    // valid only as long as the engine lives.
    ImageWithArt() {
        std::filesystem::create_directories(assets.Path() / "art");
        std::ofstream(assets.Path() / "art/bar.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='red'/></svg>";
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
        GameObject& canvas = engine->GetScene().CreateObject("canvas");
        canvas.AddComponent<platform::Canvas>();
        GameObject& o = engine->GetScene().CreateObject("bar", &canvas);
        rect = &o.AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({300.0f, 100.0f});
        image = &o.AddComponent<Image>();
        image->sprite.path = "art/bar.svg";
    }
    std::vector<DrawItem> Frame() { return engine->GetRenderer().BuildFrame().Items(); }

    // Declared before the engine, so it is destroyed after it and the folder outlasts the engine
    // that reads from it.
    testsupport::TempDir assets{"ui-art"};
    std::unique_ptr<platform::Engine> engine;
    platform::RectTransform* rect = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageWithArt, PictureIsAskedForAtItsShownSizeAndCroppedByTheFill) {
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.25f;
    rect->Object().SetLocalScale({2.0f, 2.0f, 1.0f});
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_NE(items[0].texture, 0u);
    // The whole picture at its size on screen; the fill only crops what is shown of it.
    EXPECT_EQ(engine->GetRenderer().Textures().Size(items[0].texture), glm::ivec2(600, 200));
    EXPECT_EQ(items[0].size, glm::vec2(150, 200));
    // The left edge is at 540 - 300 = 240, and half of the shown width of 150 is 75, which gives a
    // centre of x 315.
    EXPECT_EQ(items[0].center, glm::vec2(540 - 300 + 75, 960));
    EXPECT_EQ(items[0].uv, glm::vec4(0, 0, 0.25f, 1));
}

// The leftover height of 150 is shared out by the pivot: half above and half below at 0.5, all
// below the picture at 1, and all above it at 0.
TEST_F(ImageWithArt, PreserveAspectFitsThePictureInsideTheRectByThePivot) {
    image->preserveAspect = true;
    rect->SetSizeDelta({300.0f, 300.0f});  // a 2:1 picture in a square: 300x150
    struct Case {
        glm::vec2 pivot;
        float expectedTop;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, 960 - 75}, Case{{0.5f, 1.0f}, 960 - 150}, Case{{0.5f, 0.0f}, 960}}) {
        SCOPED_TRACE(c.pivot.y);
        rect->SetPivot(c.pivot);
        // Moving the pivot alone would shift the square. With pivot y 1 the offset is +150
        // upwards, so the square still covers y 810..1110 and the picture's top is at 810.
        rect->SetAnchoredPosition({0.0f, (c.pivot.y - 0.5f) * 300.0f});  // the square stays centred
        const std::vector<DrawItem> items = Frame();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].size, glm::vec2(300, 150));
        // The picture is 150 high, so its centre minus 75 is its top edge.
        EXPECT_FLOAT_EQ(items[0].center.y - 75.0f, c.expectedTop);
    }
}

TEST_F(ImageWithArt, MissingPictureDrawsNothingInItsPlace) {
    image->sprite.path = "art/gone.svg";
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
