/*
 * Checks which objects UiRaycaster::Raycast finds under a screen point and in what order. The
 * tests stack overlapping images and texts on several canvases through the fixture, then compare
 * the hits, listed front to back, with the expected names. The renderer's UiBlocksPointer is asked
 * about two of the same points, so the two answers have to agree on where the UI is.
 */
#include "platform/ui/UiRaycaster.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::UiRaycaster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Raycast : public uitest::UiTest {
protected:
    std::vector<std::string> NamesAt(glm::vec2 at) {
        std::vector<std::string> names;
        for (const auto& hit : UiRaycaster::Raycast(engine, at)) names.push_back(hit->Name());
        return names;
    }
    platform::Text& PlaceText(const std::string& name, GameObject& parent, bool target) {
        auto& text = Place(name, parent, {0, 0}, {200, 200}).AddComponent<platform::Text>();
        text.text = name;
        text.raycastTarget = target;
        return text;
    }
};

TEST_F(Raycast, TopmostFirstAcrossCanvasesOnlyActiveTargets) {
    GameObject& high = MakeCanvas("high", 3);  // made first, ordered higher
    GameObject& low = MakeCanvas("low", 0);
    GameObject& off = MakeCanvas("off", 9);
    PlaceImage("A", low, {0, 0}, {200, 200});
    PlaceImage("B", low, {50, 50}, {100, 100});
    PlaceImage("far", low, {500, 500}, {100, 100});
    // Among siblings on one canvas the later one is on top, so E, placed after A and B, comes
    // before both in the expected lists.
    PlaceText("E", low, true);
    PlaceImage("C", high, {0, 0}, {200, 200});
    PlaceText("D", high, false);
    PlaceImage("inactive canvas", off, {0, 0}, {200, 200});
    off.SetActive(false);
    platform::Image& disabled = PlaceImage("disabled", high, {0, 0}, {200, 200});
    disabled.SetEnabled(false);
    platform::Image& notTarget = PlaceImage("not a target", high, {0, 0}, {200, 200});
    notTarget.raycastTarget = false;

    EXPECT_THAT(NamesAt({100, 100}), ElementsAre("C", "E", "B", "A"));
    // B covers 50..150 on both axes, so (10, 10) misses it while the 200 by 200 elements are still
    // hit.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("C", "E", "A"));
    EXPECT_THAT(NamesAt({700, 100}), IsEmpty());
    EXPECT_TRUE(engine.GetRenderer().UiBlocksPointer({10, 10}));
    EXPECT_FALSE(engine.GetRenderer().UiBlocksPointer({700, 100}));

    // Equal orders: the canvas enabled later is drawn later, so it is on top.
    high.GetComponent<platform::Canvas>()->sortingOrder = 0;
    // Switching the canvas off and on makes it the one enabled last. With both orders at 0 that
    // puts its three elements ahead of C, which led before.
    low.GetComponent<platform::Canvas>()->SetEnabled(false);
    low.GetComponent<platform::Canvas>()->SetEnabled(true);
    EXPECT_THAT(NamesAt({100, 100}), ElementsAre("E", "B", "A", "C"));
}

TEST_F(Raycast, AnObjectWithTwoTargetsIsOneHit) {
    GameObject& canvas = MakeCanvas("canvas");
    platform::Image& image = PlaceImage("label", canvas, {0, 0}, {200, 200});
    // Image and Text on the same object both cover (100, 100), yet its name may appear only once.
    auto& text = image.Object().AddComponent<platform::Text>();
    text.text = "label";
    text.raycastTarget = true;
    EXPECT_THAT(NamesAt({100, 100}), ElementsAre("label"));
}

}  // namespace
