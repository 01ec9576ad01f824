/*
 * Checks where and how large a line of text in the scene is drawn. Each test puts captions on
 * scene objects, builds a frame through the renderer and measures the resulting draw items in
 * reference pixels. Positions are given in world units with y up, while the items have y down.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using platform::DrawItem;
using platform::WorldText;

class WorldTextTest : public ::testing::Test {
protected:
    // The position is set after the parent, so it is local to that parent. Under a parent scaled
    // by a half, (0, -2) ends up at world (0, -1).
    WorldText& MakeText(const std::string& text, glm::vec2 at, platform::GameObject* parent = nullptr) {
        platform::GameObject& o = engine.GetScene().CreateObject("caption");
        if (parent != nullptr) o.SetParent(parent, false);
        o.SetLocalPosition({at, 0.0f});
        WorldText& caption = o.AddComponent<WorldText>();
        caption.text = text;
        caption.fontSize = 40;
        return caption;
    }
    // Returns a copy of the items, so a later change to a caption shows only after another call.
    std::vector<DrawItem> Frame() { return engine.GetRenderer().BuildFrame().Items(); }

    platform::Engine engine{platform::Engine::Options{}};
};

TEST_F(WorldTextTest, LineStartsAtTheObjectAndIsAsHighAsItsFont) {
    WorldText& caption = MakeText("At the park gate", {-2.0f, 1.0f});
    caption.color = {1.0f, 0.0f, 0.0f, 1.0f};
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& line = items[0];
    // World (-2, 1) is reference pixel (340, 860) at 100 pixels a unit.
    EXPECT_NEAR(line.center.x - line.size.x * 0.5f, 340.0f, 0.5f);
    // The reference centre is (540, 960): 540 - 2 * 100 = 340 for the left edge, 960 - 1 * 100 =
    // 860 for the middle. The line is centred on its object in height but starts there in width.
    EXPECT_NEAR(line.center.y, 860.0f, 0.5f);
    // The exact height depends on the font, so a range is accepted: 36 to 64 pixels for size 40.
    EXPECT_GT(line.size.y, 40.0f * 0.9f);
    EXPECT_LT(line.size.y, 40.0f * 1.6f);
    EXPECT_GT(line.size.x, line.size.y * 4.0f);  // sixteen characters
    EXPECT_EQ(line.color, caption.color);
}

TEST_F(WorldTextTest, CentredLineHasItsMiddleAtTheObject) {
    WorldText& name = MakeText("Girlfriend", {1.5f, -3.0f});
    name.centred = true;
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    // World (1.5, -3) is reference pixel (690, 1260).
    EXPECT_NEAR(items[0].center.x, 690.0f, 0.5f);
    EXPECT_NEAR(items[0].center.y, 1260.0f, 0.5f);
    EXPECT_GT(items[0].size.x, items[0].size.y * 2.0f);
}

TEST_F(WorldTextTest, ScaleAndTextChangeTheDrawnLine) {
    platform::GameObject& half = engine.GetScene().CreateObject("half");
    half.SetLocalScale({0.5f, 0.5f, 1.0f});
    WorldText& full = MakeText("Inside", {0.0f, 2.0f});
    MakeText("Inside", {0.0f, -2.0f}, &half);
    std::vector<DrawItem> items = Frame();
    // The full-size caption was made first and comes first in the list; the comparisons below rely
    // on that order.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[1].size.y, items[0].size.y * 0.5f, 2.0f);
    EXPECT_NEAR(items[1].size.x, items[0].size.x * 0.5f, 3.0f);

    const float before = items[0].size.x;
    full.text = "Inside, in the dark";
    items = Frame();
    ASSERT_EQ(items.size(), 2u);
    // Nineteen characters against six, so more than double the width holds for any ordinary font.
    EXPECT_GT(items[0].size.x, before * 2.0f);
}

TEST_F(WorldTextTest, NothingToShowDrawsNothing) {
    struct Case {
        const char* name;
        const char* text;
        int fontSize;
        float alpha;
    };
    for (const Case& c : {Case{"empty", "", 40, 1.0f}, Case{"no size", "Hello", 0, 1.0f},
                          Case{"negative size", "Hello", -5, 1.0f}, Case{"clear", "Hello", 40, 0.0f}}) {
        WorldText& caption = MakeText(c.text, {0.0f, 0.0f});
        caption.fontSize = c.fontSize;
        caption.color.a = c.alpha;
        EXPECT_TRUE(Frame().empty()) << c.name;
        EXPECT_EQ(caption.ShownSize(), glm::vec2(0.0f)) << c.name;
        // Removed at once, so the next case's frame holds its own caption alone.
        engine.GetScene().DestroyImmediate(caption.Object());
    }
}

}  // namespace
