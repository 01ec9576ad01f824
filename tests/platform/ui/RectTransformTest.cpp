/*
 * Checks how RectTransform turns anchors, pivot, size and scale into a rectangle on a 1080 by 1920
 * screen. Layout values have y running up from the bottom, while screen rectangles are x, y of the
 * top-left corner with y running down, so many expected numbers flip the sign of y. The table
 * tests describe a chain of nested elements as data, build it under a canvas, measure the last
 * element and destroy the chain before the next case. The other tests cover sizes, moves in screen
 * pixels and the local position offset.
 */
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"

using platform::GameObject;
using platform::RectTransform;
using platform::UiRect;

namespace {

// Allows a thousandth of a pixel for float rounding. The checks don't stop at a failure, so one
// run shows all the sides that are off.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

// One level of a chain under the canvas; the last level is measured.
struct Level {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 scale{1.0f, 1.0f};
    bool plain = false;  // an object with no RectTransform (a grouping node)
};

class RectTransformLayout : public uitest::UiTest {
protected:
    // Builds the chain under `root`, each level the child of the one before; the last
    // RectTransform made, or null.
    RectTransform* BuildChain(GameObject& root, const std::vector<Level>& chain) {
        GameObject* parent = &root;
        RectTransform* last = nullptr;
        for (const Level& level : chain) {
            parent = &engine.GetScene().CreateObject("level", parent);
            // A plain level still becomes the parent of the next one but gets no RectTransform, so
            // its other fields are ignored. A chain that is empty or all plain returns null, which
            // the callers assert against.
            if (level.plain) continue;
            auto& rect = parent->AddComponent<RectTransform>();
            rect.SetAnchors(level.anchorMin, level.anchorMax);
            rect.SetAnchoredPosition(level.position);
            rect.SetSizeDelta(level.size);
            rect.SetPivot(level.pivot);
            // Scale belongs to the object, not to the RectTransform, and acts about the pivot set
            // above.
            parent->SetLocalScale({level.scale, 1.0f});
            last = &rect;
        }
        return last;
    }
};

TEST_F(RectTransformLayout, ScreenRectFollowsAnchorsPivotsNestingAndScale) {
    const Level panel{{0.0f, 1.0f}, {0.0f, 1.0f}, {100.0f, -200.0f}, {400.0f, 600.0f}, {0.0f, 1.0f}};  // (100,200) 400x600
    // The anchors span the lower-left half of the parent on both axes, and the zero size adds
    // nothing: in the 400 by 600 panel that is 200 by 300, starting at y 200 + 600 - 300 = 500.
    const Level quarter{{0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    struct Case {
        const char* name;
        std::vector<Level> chain;
        UiRect expected;
    };
    // Three cases traced: margins of (-100, -200) leave 1080 - 100 = 980 by 1920 - 200 = 1720,
    // centred at (50, 100). The bottom-left element has its lower edge 20 above the screen's
    // bottom, at 1900, so its top is at 1800. The mirrored one has its pivot on its left edge at x
    // 540 and would reach 740; the scale of -1 turns it to the other side, 340..540, and the
    // reported width stays positive.
    const std::vector<Case> cases = {
        {"centred by default", {Level{}}, {490, 910, 100, 100}},
        {"stretched over the screen", {{{0, 0}, {1, 1}, {0, 0}, {0, 0}}}, {0, 0, 1080, 1920}},
        {"stretched with margins", {{{0, 0}, {1, 1}, {0, 0}, {-100, -200}}}, {50, 100, 980, 1720}},
        {"bottom-left corner, y up", {{{0, 0}, {0, 0}, {10, 20}, {200, 100}, {0, 0}}}, {10, 1800, 200, 100}},
        {"top-right corner", {{{1, 1}, {1, 1}, {-10, -20}, {200, 100}, {1, 1}}}, {870, 20, 200, 100}},
        {"bar across the top", {{{0, 1}, {1, 1}, {0, 0}, {0, 150}, {0.5f, 1}}}, {0, 0, 1080, 150}},
        {"pivot at a corner of the rect", {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0}}}, {540, 860, 200, 100}},
        {"a quarter of a panel", {panel, quarter}, {100, 500, 200, 300}},
        {"offset from the panel's centre", {panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}}}, {300, 400, 100, 100}},
        {"a plain object in between is passed over", {panel, Level{.plain = true}, quarter}, {100, 500, 200, 300}},
        {"scaled about its centre", {{.size = {200, 100}, .scale = {0.5f, 0.5f}}}, {490, 935, 100, 50}},
        {"scaled about a corner pivot", {{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {2, 2}}}, {0, 1820, 200, 100}},
        {"a scaled parent shrinks where its children are",
         {{.size = {400, 400}, .scale = {0.5f, 0.5f}}, {{1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1}}},
         {590, 860, 50, 50}},
        {"mirrored by a negative scale", {{.size = {200, 100}, .pivot = {0, 0.5f}, .scale = {-1, 1}}}, {340, 910, 200, 100}},
    };
    GameObject& canvas = MakeCanvas("canvas");
    // A root canvas is the screen whatever its own RectTransform says.
    canvas.GetComponent<RectTransform>()->SetSizeDelta({5.0f, 5.0f});
    canvas.GetComponent<RectTransform>()->SetAnchoredPosition({300.0f, 300.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* last = BuildChain(canvas, c.chain);
        ASSERT_NE(last, nullptr);
        ExpectRect(last->ScreenRect(), c.expected);
        // The chain hangs from the canvas's first child, so destroying that child removes the
        // whole chain. Without this, index 0 would still be the first case's chain in later
        // rounds.
        engine.GetScene().DestroyImmediate(canvas.Child(0));
    }
}

TEST_F(RectTransformLayout, SizeIsTheAnchorSpanPlusSizeDeltaAndSettersKeepTheAnchors) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = Place("panel", canvas, {100, 200}, {400, 600});
    auto& rect = engine.GetScene().CreateObject("child", &panel).AddComponent<RectTransform>();
    rect.SetAnchors({0.25f, 0.0f}, {0.75f, 0.5f});
    rect.SetSizeDelta({10.0f, -20.0f});
    // Half of the panel's 400 plus 10 is 210 wide, and half of its 600 minus 20 is 280 high.
    EXPECT_EQ(rect.Size(), glm::vec2(210.0f, 280.0f));

    rect.SetWidth(300.0f);
    rect.SetHeight(50.0f);
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.75f, 0.5f));
    // The setters reach the wanted size through the size delta alone: 300 - 200 = 100 and 50 - 300
    // = -250.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(100.0f, -250.0f));
    EXPECT_EQ(rect.Size(), glm::vec2(300.0f, 50.0f));
    // Scale does not change the size, only how big it is shown.
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(rect.Size(), glm::vec2(300.0f, 50.0f));
    EXPECT_FLOAT_EQ(rect.ScreenRect().w, 600.0f);
}

TEST_F(RectTransformLayout, MoveOnScreenMovesByScreenPixelsThroughScaledParents) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = Place("panel", canvas, {0, 0}, {400, 400});
    panel.SetLocalScale({0.5f, 2.0f, 1.0f});
    auto& rect = *Place("child", panel, {0, 0}, {100, 100}).GetComponent<RectTransform>();
    const UiRect before = rect.ScreenRect();
    rect.MoveOnScreen({30.0f, 40.0f});
    const UiRect after = rect.ScreenRect();
    EXPECT_FLOAT_EQ(after.x - before.x, 30.0f);
    EXPECT_FLOAT_EQ(after.y - before.y, 40.0f);
    // The screen movement is divided by the parent's scale: 30 / 0.5 = 60 and 40 / 2 = 20,
    // negative because down on the screen is minus y in the layout.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(60.0f, -20.0f));
}

TEST_F(RectTransformLayout, PivotOnScreenIsThePivotsPointWhateverTheScale) {
    GameObject& canvas = MakeCanvas("canvas");
    struct Case {
        const char* name;
        std::vector<Level> chain;
        glm::vec2 expected;
    };
    // The element's own scale leaves its pivot in place: the corner pivot at (10, 20) stays at y
    // 1920 - 20 = 1900 although the element is doubled. A parent's scale does move it: the 400
    // parent shown at 200 has its right edge at 540 + 100 = 640 and its top at 960 - 100 = 860.
    const std::vector<Case> cases = {
        {"centred by default", {Level{}}, {540, 960}},
        {"a corner pivot off the anchor, scaled", {{{0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}, {2, 2}}}, {10, 1900}},
        {"the top-right corner of a scaled parent",
         {{.size = {400, 400}, .scale = {0.5f, 0.5f}}, {{1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1}}},
         {640, 860}},
        {"mirrored by a negative scale", {{.size = {200, 100}, .pivot = {0, 0.5f}, .scale = {-1, 1}}}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* last = BuildChain(canvas, c.chain);
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->PivotOnScreen().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(last->PivotOnScreen().y, c.expected.y, 1e-3f);
        engine.GetScene().DestroyImmediate(canvas.Child(0));
    }
}

}  // namespace

TEST_F(RectTransformLayout, LocalPositionNudgesTheElementAndItsChildrenButNotTheLayout) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = Place("panel", canvas, {0, 0}, {400, 400});
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& counter = Place("counter", panel, {0, 0}, {100, 100});
    GameObject& icon = Place("icon", counter, {0, 0}, {50, 50});
    auto& rect = *counter.GetComponent<RectTransform>();
    const UiRect rest = rect.ScreenRect();
    const UiRect iconRest = icon.GetComponent<RectTransform>()->ScreenRect();

    // The z of 3 is there to show that depth has no part in the screen rectangle.
    counter.SetLocalPosition({-9.0f, 5.0f, 3.0f});
    // In the parent's pixels: the scaled panel doubles the nudge; layout y runs up, the screen's down.
    EXPECT_FLOAT_EQ(rect.ScreenRect().x - rest.x, -18.0f);
    EXPECT_FLOAT_EQ(rect.ScreenRect().y - rest.y, -10.0f);
    EXPECT_FLOAT_EQ(icon.GetComponent<RectTransform>()->ScreenRect().x - iconRest.x, -18.0f);
    // The nudge is kept apart from the anchored position, so setting the local position back to
    // zero restores the resting rectangle exactly where the layout put it.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f, 0.0f));

    counter.SetLocalPosition({0.0f, 0.0f, 0.0f});
    ExpectRect(rect.ScreenRect(), rest);
}
