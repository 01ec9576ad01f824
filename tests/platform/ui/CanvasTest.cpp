/*
 * Checks which images a canvas draws and in what order. Images carry a number in their red
 * channel, a frame is built, and the numbers are read back from the draw items as a list. That
 * list shows both the order and what was left out.
 */
#include "platform/ui/Canvas.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/log/Log.h"

using platform::Color;
using platform::DrawItem;
using platform::GameObject;
using platform::Image;
using ::testing::ElementsAre;

namespace {

class CanvasDrawing : public uitest::UiTest {
protected:
    // Each image gets its own red channel so the frame says which was drawn, in what order.
    Image& Tagged(const std::string& name, GameObject& parent, int tag) {
        Image& image = PlaceImage(name, parent, {0, 0}, {10, 10});
        image.color = Color{static_cast<float>(tag), 0.0f, 0.0f, 1.0f};
        return image;
    }
    // Builds a new frame on every call, so a test can change the scene and ask again. Small whole
    // numbers survive the trip through float exactly.
    std::vector<int> DrawnTags() {
        std::vector<int> tags;
        for (const DrawItem& item : Frame()) tags.push_back(static_cast<int>(item.color.r));
        return tags;
    }
};

// Switching off an object removes its whole subtree, so 3 and 4 are missing. Disabling just the
// image component hides that picture alone, so 5 is missing but its child 6 is drawn.
TEST_F(CanvasDrawing, DrawsItsActiveTreeDepthFirstBackToFront) {
    GameObject& canvas = MakeCanvas("canvas");
    Image& back = Tagged("back", canvas, 1);
    Tagged("child of back", back.Object(), 2);
    Image& hidden = Tagged("hidden", canvas, 3);
    Tagged("under hidden", hidden.Object(), 4);
    Image& disabled = Tagged("disabled", canvas, 5);
    Tagged("under disabled", disabled.Object(), 6);
    Tagged("front", canvas, 7);
    hidden.Object().SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_THAT(DrawnTags(), ElementsAre(1, 2, 6, 7));
}

TEST_F(CanvasDrawing, CanvasesDrawInSortingOrderAndANestedCanvasIsItsOwnLayer) {
    GameObject& top = MakeCanvas("top", 5);
    GameObject& bottom = MakeCanvas("bottom", -1);
    Tagged("on top", top, 1);
    Tagged("on bottom", bottom, 2);
    GameObject& nested = Place("nested", bottom, {0, 0}, {100, 100});
    // With order 10 the nested canvas draws after top (5), although its parent bottom (-1) draws
    // first. Tag 3 therefore leaves its place between 2 and 4 and comes last.
    nested.AddComponent<platform::Canvas>().sortingOrder = 10;
    Tagged("in nested", nested, 3);
    Tagged("after nested", bottom, 4);
    EXPECT_THAT(DrawnTags(), ElementsAre(2, 4, 1, 3));

    top.GetComponent<platform::Canvas>()->SetEnabled(false);
    EXPECT_THAT(DrawnTags(), ElementsAre(2, 4, 3));
}

// Two frames are built on purpose: the element is skipped both times, but its message may appear
// in the log just once.
TEST_F(CanvasDrawing, AGraphicWithoutRectTransformIsReportedOnceAndSkipped) {
    GameObject& canvas = MakeCanvas("canvas");
    engine.GetScene().CreateObject("loose", &canvas).AddComponent<Image>();
    Tagged("placed", canvas, 1);
    platform::LogCapture log;
    EXPECT_THAT(DrawnTags(), ElementsAre(1));
    EXPECT_THAT(DrawnTags(), ElementsAre(1));
    EXPECT_EQ(log.Count("UI element \"loose\" has no RectTransform; it is not drawn and takes no presses"), 1);
}

}  // namespace
