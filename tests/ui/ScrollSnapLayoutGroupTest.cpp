/*
 * Loads small scenes holding a carousel, puts its content at chosen offsets and checks what a
 * known number of frames does to it. In a frame the group rebuilds its layout if a setting
 * changed, selects the item nearest the centre, scales the items, pulls the content so the
 * selection reaches the centre and, when circular, bends the items sideways. Most expected values
 * are a start plus a fixed share of the remaining distance, taken from the step constants.
 * Listeners on OnSelect record which items were reported and in what order.
 */
#include "ui/ScrollSnapLayoutGroup.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CarouselFixture.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

using game::ScrollSnapLayoutGroup;
using platform::GameObject;
using ScrollType = ScrollSnapLayoutGroup::ScrollType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kDelta = 1.0f / 60.0f;
// Each step covers a share of what is left, not of the whole way: a scale going from 1 to 2 is
// 1.167 after one frame and 1.306 after two.
constexpr float kScaleStep = kDelta * 10.0f;  // 1/6 of the way each frame
constexpr float kPullStep = kDelta * 40.0f;   // 2/3 of the way each frame
constexpr float kBendStep = kDelta / 0.2f;    // 1/12 of the way each frame
constexpr float kTolerance = 1e-3f;

// The defaults for Build. Tests name only the fields they care about, so changing a default shifts
// the expected positions in many of them.
struct Layout {
    int items = 5;
    float spacing = 150.0f;
    ScrollType type = ScrollType::Horizontal;
    bool active = true;
    bool circular = false;
    bool rightCircular = false;
};

// A view across the middle of the screen with its centre point on the screen's centre (540, 960);
// its content starts there too, so item i stands i x spacing pixels from the centre.
class Carousel : public carouseltest::SceneFileTest {
protected:
    // Writes the scene as JSON and loads it, so the group gets its references from paths as it
    // would from a scene file. The paths must match the names given to the nodes below. With
    // active false the view stays off, which lets a test act on the group before its first
    // activation.
    void Build(const Layout& s) {
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < s.items; ++i)
            items.push_back({{"name", "Item" + std::to_string(i)}, {"components", nlohmann::json::array({Rect()})}});
        nlohmann::json group = {{"type", "ScrollSnapLayoutGroup"},
                                {"scrollType", static_cast<int>(s.type)},
                                {"circular", s.circular},
                                {"rightCircular", s.rightCircular},
                                {"spacing", s.spacing},
                                {"scrollPanel", "Canvas/View/Content"},
                                {"centerTransform", "Canvas/View/Center"},
                                {"putItemsUnderThisObject", "Canvas/View/Content"}};
        nlohmann::json view = {
            {"name", "View"},
            {"active", s.active},
            {"components",
             {Rect({0, 0}, {1080, 400}), {{"type", "Image"}},
              {{"type", "ScrollView"}, {"content", "Canvas/View/Content"}}, group}},
            {"children",
             {{{"name", "Content"}, {"components", nlohmann::json::array({Rect({0, 0}, {0, 0})})}, {"children", items}},
              {{"name", "Center"}, {"components", nlohmann::json::array({Rect()})}}}}};
        LoadScene(nlohmann::json::array({Canvas(nlohmann::json::array({view}))}));
    }
    // These look the object up by path on each call and keep no pointer, because several tests
    // call Build again inside a loop.
    ScrollSnapLayoutGroup& Group() { return *Find("Canvas/View").GetComponent<ScrollSnapLayoutGroup>(); }
    GameObject& Content() { return Find("Canvas/View/Content"); }
    GameObject& Item(int i) { return Find("Canvas/View/Content/Item" + std::to_string(i)); }
    float Scale(int i) { return Item(i).LocalScale().x; }
    void Frame() { engine->RunFrame(); }
};

TEST_F(Carousel, LaysTheActiveChildrenOutAtTheSpacingAlongItsDirection) {
    struct Case {
        ScrollType type;
        float spacing;
    };
    // A negative spacing runs the row or column the other way: at -120 item 3 stands at -360.
    for (const Case c : {Case{ScrollType::Horizontal, 150.0f}, Case{ScrollType::Verical, 150.0f},
                         Case{ScrollType::Horizontal, -120.0f}, Case{ScrollType::Verical, -120.0f}}) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " spacing " << c.spacing);
        Build({.items = 4, .spacing = c.spacing, .type = c.type});
        Frame();
        const bool vertical = c.type == ScrollType::Verical;
        for (int i = 0; i < 4; ++i) {
            const float along = static_cast<float>(i) * c.spacing;
            EXPECT_EQ(Anchored(Item(i)), vertical ? glm::vec2(0.0f, along) : glm::vec2(along, 0.0f)) << i;
        }
        EXPECT_EQ(Group().items.size(), 4u);
        EXPECT_TRUE(Group().InitializeDone());
        const auto* view = Find("Canvas/View").GetComponent<platform::ScrollView>();
        if (vertical) {
            EXPECT_FALSE(view->horizontal);
            EXPECT_TRUE(view->vertical);
        }
    }
}

TEST_F(Carousel, SkipsInactiveChildrenWhenCollectingItems) {
    Build({.items = 3});
    GameObject& extra = engine->GetScene().CreateObject("Hidden", &Content());
    extra.AddComponent<platform::RectTransform>();
    extra.SetActive(false);
    // The hidden child was added after the scene was loaded, so the items are collected again here
    // to show that it is passed over.
    Group().Initialize();
    ASSERT_EQ(Group().items.size(), 3u);
    EXPECT_EQ(Group().items[2].Get(), &Item(2));

    // A refresh rebuilds only when the count of active children changed.
    SetAnchored(Item(1), {999, 0});
    // Three children are active both before and after, so the misplaced item 1 stays at 999.
    // Switching the extra child on makes the count four, and the rebuild puts item 1 back at 150
    // and the newcomer at 3 x 150 = 450.
    Group().RefreshList();
    EXPECT_EQ(Anchored(Item(1)).x, 999.0f);
    extra.SetActive(true);
    Group().RefreshList();
    EXPECT_EQ(Group().items.size(), 4u);
    EXPECT_EQ(Anchored(Item(1)).x, 150.0f);
    EXPECT_EQ(Anchored(extra).x, 450.0f);
}

TEST_F(Carousel, SelectsTheItemNearestTheCentreScalesTowardsTheSizesAndPullsIt) {
    struct Case {
        float spacing;
        float contentX;      // content position before the frame
        int selected;
        float pullTarget;    // where the content is pulled
    };
    // In the first case the items stand at -160, -10, 140 and 290 from the centre, so item 1 is
    // nearest and the content is pulled to -150. The last case has a fractional spacing: the
    // target is 2 x 150 = 300 and not 301, so the pull works with whole pixels of spacing while
    // the selection is unaffected.
    for (const Case c : {Case{150.0f, -160.0f, 1, -150.0f}, Case{150.0f, -290.0f, 2, -300.0f},
                         Case{-150.0f, 160.0f, 1, 150.0f}, Case{150.5f, -290.0f, 2, -300.0f}}) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << " content at " << c.contentX);
        Build({.items = 4, .spacing = c.spacing});
        SetAnchored(Content(), {c.contentX, 0});
        Frame();
        EXPECT_EQ(Group().CURRENT_ITEM_IND, c.selected);
        for (int i = 0; i < 4; ++i) {
            const float target = i == c.selected ? 2.0f : 1.0f;
            // The selected item heads for 2 and gets to 1 + 1/6 in one frame, while the others
            // already have their target of 1 and do not move.
            EXPECT_NEAR(Scale(i), 1.0f + (target - 1.0f) * kScaleStep, kTolerance) << i;
            EXPECT_FLOAT_EQ(Item(i).LocalScale().z, Scale(i)) << i;
        }
        // From -160 towards -150 the first frame covers 2/3 of 10 px, which gives about -153.33.
        EXPECT_NEAR(Anchored(Content()).x, c.contentX + (c.pullTarget - c.contentX) * kPullStep, kTolerance);
        EXPECT_EQ(Anchored(Content()).y, 0.0f);

        // Left alone, the content settles with the selection on the centre at full size.
        engine->RunFrames(120);
        EXPECT_NEAR(Anchored(Content()).x, c.pullTarget, kTolerance);
        EXPECT_NEAR(Scale(c.selected), 2.0f, kTolerance);
        EXPECT_NEAR(Scale((c.selected + 1) % 4), 1.0f, kTolerance);
    }
}

TEST_F(Carousel, ALongFrameReachesTheTargetsAtOnceInsteadOfOvershooting) {
    platform::Engine::Options options;
    options.assetsDir = assets.Str();
    // At half a second a frame the raw steps would be 5 for the scale and 20 for the pull. Unless
    // they were limited to 1, the content would jump from -170 to -170 + 20 x 20 = 230 instead of
    // stopping at -150.
    options.frameStep = 0.5;
    engine = std::make_unique<platform::Engine>(options);
    // Component types are registered per engine, so the new one needs them before Build loads a
    // scene that names them.
    game::RegisterUiGameComponents(engine->Registry());
    Build({.items = 3});
    SetAnchored(Content(), {-170.0f, 0.0f});
    Frame();
    EXPECT_EQ(Anchored(Content()).x, -150.0f);
    EXPECT_EQ(Scale(1), 2.0f);
    EXPECT_EQ(Scale(0), 1.0f);
}

TEST_F(Carousel, WhileDraggingFollowsTheCentreButDoesNotPull) {
    Build({.items = 4});
    GameObject& view = Find("Canvas/View");
    view.SendMessage("OnBeginDrag");
    EXPECT_TRUE(Group().IsDragging());
    // The items now stand at -290, -140, 10 and 160 from the centre. Item 2 is selected and grows,
    // but the 10 px that remain are not pulled while the drag lasts.
    SetAnchored(Content(), {-290.0f, 0.0f});
    Frame();
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 2);
    EXPECT_NEAR(Scale(2), 1.0f + kScaleStep, kTolerance);
    EXPECT_EQ(Anchored(Content()).x, -290.0f);

    view.SendMessage("OnEndDrag");
    EXPECT_FALSE(Group().IsDragging());
    Frame();
    EXPECT_NEAR(Anchored(Content()).x, -290.0f + (-300.0f + 290.0f) * kPullStep, kTolerance);

    // A carousel switched off mid-drag forgets the drag, as its scroll view does.
    view.SendMessage("OnBeginDrag");
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FALSE(Group().IsDragging());
}

TEST_F(Carousel, ARealDragOfTheViewHoldsThePullUntilRelease) {
    Build({.items = 4});
    // The pointer goes down in the middle of the view, so the drag messages come from the input
    // system here and are not sent by hand as in the test above.
    engine->GetInput().InjectPointerDown({540, 960});
    Frame();
    engine->GetInput().InjectPointerMove({400, 960});
    Frame();
    EXPECT_TRUE(Group().IsDragging());
    const float dragged = Anchored(Content()).x;
    // The pointer is held still for this frame, so any movement of the content could only come
    // from the pull.
    Frame();
    EXPECT_EQ(Anchored(Content()).x, dragged);
    engine->GetInput().InjectPointerUp({400, 960});
    Frame();
    EXPECT_FALSE(Group().IsDragging());
    EXPECT_NE(Anchored(Content()).x, dragged);
}

TEST_F(Carousel, ExactTiesSelectTheLastTiedItemAndReportEachChange) {
    Build({.items = 3});
    std::vector<std::string> reported;
    Group().OnSelect.Add([&](GameObject& item) { reported.push_back(item.Name()); });
    SetAnchored(Content(), {-75.0f, 0.0f});  // items 0 and 1 stand 75 px either side of the centre
    Frame();
    // Both items at the smallest distance are reported within the one frame, in index order, which
    // is why the last of them ends up as the current item.
    EXPECT_THAT(reported, ElementsAre("Item0", "Item1"));
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 1);
    EXPECT_EQ(Group().selectedObject.Get(), &Item(1));
    // Both tied items count as selected for their size; the pull goes to the last.
    EXPECT_NEAR(Scale(0), 1.0f + kScaleStep, kTolerance);
    EXPECT_NEAR(Scale(1), 1.0f + kScaleStep, kTolerance);
    EXPECT_NEAR(Anchored(Content()).x, -75.0f + (-150.0f + 75.0f) * kPullStep, kTolerance);
}

TEST_F(Carousel, SwitchesOffOneItemPerFrameAndSkipsTheRestOfThatFrame) {
    // At 600 px with the content 10 px right, items 1 to 4 stand past the right edge (x 1150 and
    // beyond; the margin is 50 px).
    Build({.items = 5, .spacing = 600.0f, .circular = true});
    SetAnchored(Content(), {10.0f, 0.0f});
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        Frame();
        // One item goes off per frame, in index order: after frame 2, items 1 and 2 are off and 3
        // and 4 are still on.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(Item(i).ActiveSelf(), i > frame) << i;
        // Item 0 comes before the one switched off, so it still scales; nothing after it does,
        // and neither the pull nor the bend runs.
        EXPECT_NEAR(Scale(0), 2.0f - std::pow(1.0f - kScaleStep, static_cast<float>(frame)), kTolerance);
        EXPECT_EQ(Scale(4), 1.0f);
        EXPECT_EQ(Anchored(Content()).x, 10.0f);
        EXPECT_EQ(Anchored(Item(4)).x, 2400.0f);
    }
    // With nothing left to switch off, the whole update runs for the first time. The content goes
    // from 10 to about 3.33, and item 4, four places from the selection, moves 1/12 of the way
    // from 2400 to -140, to about 2188.33. Being switched off does not keep an item from being
    // bent.
    Frame();
    EXPECT_NEAR(Scale(4), 1.0f, kTolerance);
    EXPECT_NEAR(Anchored(Content()).x, 10.0f - 10.0f * kPullStep, kTolerance);
    EXPECT_NEAR(Anchored(Item(4)).x, 2400.0f + (4 * -35.0f - 2400.0f) * kBendStep, kTolerance);

    // Items that come back on screen are switched on again in the same frame.
    for (int i = 1; i < 5; ++i) SetAnchored(Item(i), {static_cast<float>(i) * 100.0f, 0.0f});
    Frame();
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(Item(i).ActiveSelf()) << i;
}

TEST_F(Carousel, ItemsPastTheLeftEdgeGoOffTooButTheMarginKeepsThemOn) {
    Build({.items = 3, .spacing = 100.0f});
    // Item 0 at x -40 is within the 50 px margin; item 0 at -60 is beyond it.
    for (const float contentX : {-580.0f, -600.0f}) {
        SCOPED_TRACE(contentX);
        Group().selectedSize = 1.0f;
        SetAnchored(Content(), {contentX, 0.0f});
        // The drag holds the pull back, so the content stays at the offset under test. The item's
        // x on screen is 540 plus that offset, which makes -590 the offset where item 0 sits
        // exactly on the margin.
        engine->GetScene().Find("Canvas/View")->SendMessage("OnBeginDrag");
        Frame();
        EXPECT_EQ(Item(0).ActiveSelf(), contentX > -590.0f);
    }
}

TEST_F(Carousel, BendsTheColumnAwayFromTheSelection) {
    struct Case {
        bool right;
        float step;
    };
    for (const Case c : {Case{true, 35.0f}, Case{false, -35.0f}}) {
        SCOPED_TRACE(c.right);
        Build({.items = 5, .type = ScrollType::Verical, .circular = true, .rightCircular = c.right});
        // Without this the content would start with item 0 on the centre, and the distances below
        // would be counted from the wrong item.
        Group().MoveTo(Item(2));  // item 2 on the centre from the first frame
        Frame();
        ASSERT_EQ(Group().CURRENT_ITEM_IND, 2);
        const float distanceFromSelection[] = {2, 1, 0, 1, 2};
        for (int i = 0; i < 5; ++i) {
            // Each place away from the selection adds 35 px, to the right or to the left by
            // rightCircular, and one frame covers 1/12 of it: item 0 goes to 70 / 12, about 5.83.
            // Only x is bent in a column, so y keeps the layout's spacing.
            EXPECT_NEAR(Anchored(Item(i)).x, distanceFromSelection[i] * c.step * kBendStep, kTolerance) << i;
            EXPECT_EQ(Anchored(Item(i)).y, 150.0f * static_cast<float>(i)) << i;
        }
        engine->RunFrames(200);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Anchored(Item(i)).x, distanceFromSelection[i] * c.step, kTolerance) << i;
    }
}

TEST_F(Carousel, MoveToBeforeActivationCentresTheItemFromTheFirstFrame) {
    Build({.items = 5, .active = false});
    std::vector<std::string> reported;
    Group().OnSelect.Add([&](GameObject& item) { reported.push_back(item.Name()); });
    {
        platform::LogCapture log;
        // Where the scene put the items does not matter: the layout will place them at the spacing.
        for (int i = 0; i < 5; ++i) SetAnchored(Item(i), {-37.0f * static_cast<float>(i), 11.0f});
        // The offset comes from the item's place and the spacing, -(3 x 150) = -450, and not from
        // the positions scattered just above.
        Group().MoveTo(Item(3));
        EXPECT_TRUE(log.Contains("(-450.00, 0.00, 0.00)"));
    }
    Find("Canvas/View").SetActive(true);
    EXPECT_EQ(Anchored(Content()).x, -450.0f);
    Frame();
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 3);
    // Items 0 to 2 are not reported on the way, because the content is already at its place when
    // the first selection is made.
    EXPECT_THAT(reported, ElementsAre("Item3"));
    EXPECT_EQ(Anchored(Content()).x, -450.0f);

    // Afterwards MoveTo only records: nothing moves until the layout is rebuilt.
    Group().MoveTo(Item(1));
    engine->RunFrames(10);
    EXPECT_EQ(Anchored(Content()).x, -450.0f);
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 3);
    // A changed spacing makes the next frame rebuild, and the rebuild applies the recorded move.
    // That move was worked out at the old spacing, so the content lands on -150, and the same
    // frame then pulls it towards -120, to -130.
    Group().spacing = 120.0f;
    Frame();
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 1);
    EXPECT_NEAR(Anchored(Content()).x, -150.0f + (-120.0f + 150.0f) * kPullStep, kTolerance);
}

TEST_F(Carousel, MoveToBeforeActivationCountsOnlyTheChildrenThatWillBeItems) {
    struct Case {
        ScrollType type;
        bool secondOff;
        const char* logged;
        glm::vec2 content;
    };
    for (const Case c : {Case{ScrollType::Horizontal, false, "(-450.00, 0.00, 0.00)", {-450, 0}},
                         Case{ScrollType::Horizontal, true, "(-300.00, 0.00, 0.00)", {-300, 0}},
                         Case{ScrollType::Verical, false, "(0.00, -450.00, 0.00)", {0, -450}}}) {
        SCOPED_TRACE(c.logged);
        Build({.items = 5, .type = c.type, .active = false});
        // With item 1 off, item 3 becomes the third item and its offset drops from 3 x 150 to 2 x
        // 150.
        if (c.secondOff) Item(1).SetActive(false);
        platform::LogCapture log;
        Group().MoveTo(Item(3));
        EXPECT_TRUE(log.Contains(c.logged));
        Find("Canvas/View").SetActive(true);
        Frame();
        EXPECT_EQ(Anchored(Content()), c.content);
        // No listener is attached, so selectedObject stays empty although an item is selected. The
        // item has to be read through the index, which counts active children only and so may
        // differ from the number in the name.
        EXPECT_EQ(Group().selectedObject.Get(), nullptr);
        EXPECT_EQ(Group().items[static_cast<size_t>(Group().CURRENT_ITEM_IND)].Get(), &Item(3));
    }
}

TEST_F(Carousel, MoveToInAColumnKeepsTheContentsX) {
    Build({.items = 3, .type = ScrollType::Verical});
    SetAnchored(Content(), {12.0f, 0.0f});
    platform::LogCapture log;
    Group().MoveTo(Item(2));
    // Only the y of the offset is worked out, as -(2 x 150); the 12 px that the content was moved
    // sideways are carried over.
    EXPECT_TRUE(log.Contains("(12.00, -300.00, 0.00)"));
}

TEST_F(Carousel, FewerThanTwoItemsStayStill) {
    for (const int count : {0, 1}) {
        SCOPED_TRACE(count);
        Build({.items = count, .circular = true});
        int reports = 0;
        Group().OnSelect.Add([&](GameObject&) { ++reports; });
        // Off the centre on purpose: with a single item a working pull would bring the content
        // back to 0, and the selection would start to grow.
        SetAnchored(Content(), {-30.0f, 0.0f});
        engine->RunFrames(5);
        EXPECT_FALSE(Group().InitializeDone());
        EXPECT_EQ(reports, 0);
        EXPECT_EQ(Anchored(Content()).x, -30.0f);
        EXPECT_EQ(Group().selectedObject.Get(), nullptr);
        if (count == 1) {
            EXPECT_EQ(Scale(0), 1.0f);
        }
    }
}

TEST_F(Carousel, ADestroyedItemStopsTheSnapUntilTheNextBuild) {
    Build({.items = 4});
    SetAnchored(Content(), {-140.0f, 0.0f});
    Frame();
    ASSERT_TRUE(Group().InitializeDone());
    // The group still lists four items, one of which no longer exists. It drops out of its
    // initialized state and leaves content and scales alone, rather than going on with the three
    // that remain.
    engine->GetScene().DestroyImmediate(Item(3));
    const float before = Anchored(Content()).x;
    const float scaleBefore = Scale(1);
    engine->RunFrames(3);
    EXPECT_FALSE(Group().InitializeDone());
    EXPECT_EQ(Anchored(Content()).x, before);
    EXPECT_EQ(Scale(1), scaleBefore);

    // A rebuild lays out what is left and snaps again.
    Group().spacing = 100.0f;
    Frame();
    EXPECT_TRUE(Group().InitializeDone());
    EXPECT_EQ(Group().items.size(), 3u);
    EXPECT_EQ(Anchored(Item(2)).x, 200.0f);
    SetAnchored(Content(), {-90.0f, 0.0f});
    Frame();
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 1);
    EXPECT_NEAR(Anchored(Content()).x, -90.0f - 10.0f * kPullStep, kTolerance);
}

TEST_F(Carousel, OnSelectListenersAreCalledInOrderAndCanLeave) {
    Build({.items = 4});
    std::vector<std::string> calls;
    auto first = Group().OnSelect.Add([&](GameObject& item) { calls.push_back("first " + item.Name()); });
    // Declared before Add because the listener needs its own token to remove itself, and it does
    // so while the event is still calling its listeners.
    ScrollSnapLayoutGroup::Select::Token once = 0;
    once = Group().OnSelect.Add([&](GameObject& item) {
        calls.push_back("once " + item.Name());
        Group().OnSelect.Remove(once);
    });
    Frame();
    EXPECT_THAT(calls, ElementsAre("first Item0", "once Item0"));

    // The same selection is not reported again.
    calls.clear();
    engine->RunFrames(3);
    EXPECT_THAT(calls, IsEmpty());

    SetAnchored(Content(), {-150.0f, 0.0f});
    Frame();
    EXPECT_THAT(calls, ElementsAre("first Item1"));

    // With no listener the index still follows, but selectedObject keeps the last reported item.
    Group().OnSelect.Remove(first);
    SetAnchored(Content(), {-300.0f, 0.0f});
    // The content at -300 puts item 2 on the centre. selectedObject is written only when a
    // selection is reported, so without listeners it stays at item 1.
    Frame();
    EXPECT_EQ(Group().CURRENT_ITEM_IND, 2);
    EXPECT_EQ(Group().selectedObject.Get(), &Item(1));
}

TEST_F(Carousel, AListenerMayRemoveTheCarouselOrTheItems) {
    Build({.items = 3});
    // The listener destroys the very item it is told about, in the middle of the group's update.
    // The group then holds a dead entry and stops snapping, as with any destroyed item.
    Group().OnSelect.Add([&](GameObject& item) { engine->GetScene().DestroyImmediate(item); });
    Frame();
    Frame();
    EXPECT_FALSE(Group().InitializeDone());

    Build({.items = 3});
    // Here the group itself is destroyed from inside its own event, so its update may not touch
    // any member once the listeners have returned. The second frame shows that the engine goes on
    // without it.
    Group().OnSelect.Add([&](GameObject&) { engine->GetScene().DestroyImmediate(Find("Canvas/View")); });
    Frame();
    Frame();
    EXPECT_EQ(engine->GetScene().Find("Canvas/View"), nullptr);
}

TEST_F(Carousel, ChangingTheDirectionRebuildsAlongTheNewAxis) {
    Build({.items = 3});
    auto* view = Find("Canvas/View").GetComponent<platform::ScrollView>();
    Frame();
    Group().scrollType = ScrollType::Verical;
    SetAnchored(Content(), {-150.0f, 0.0f});
    Frame();
    // The rebuild also drops the offset along the old axis: the content's x goes from -150 back to
    // 0, or the column would stand beside the centre.
    EXPECT_EQ(Anchored(Content()), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(Anchored(Item(2)), glm::vec2(0.0f, 300.0f));
    EXPECT_FALSE(view->horizontal);
    EXPECT_TRUE(view->vertical);
    Group().scrollType = ScrollType::Horizontal;
    Frame();
    EXPECT_EQ(Anchored(Item(2)), glm::vec2(300.0f, 0.0f));
    EXPECT_TRUE(view->horizontal);
    EXPECT_FALSE(view->vertical);
}

TEST_F(Carousel, MadeInCodeItBuildsItsContentAndCentre) {
    LoadScene(nlohmann::json::array({Canvas(nlohmann::json::array())}));
    GameObject& view = engine->GetScene().CreateObject("View", &Find("Canvas"));
    auto& rect = view.AddComponent<platform::RectTransform>();
    // This size is there to be overwritten: adding the group stretches the rect over its parent,
    // which leaves a size delta of 0.
    rect.SetSizeDelta({300, 300});
    auto& group = view.AddComponent<ScrollSnapLayoutGroup>();

    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0, 0));
    ASSERT_NE(group.ScrollPanel(), nullptr);
    EXPECT_EQ(group.ScrollPanel()->Object().Name(), "PutItemsUnderThisObject");
    EXPECT_EQ(group.ScrollPanel()->Object().Parent(), &view);
    EXPECT_EQ(group.ScrollPanel()->AnchorMin(), glm::vec2(0.5f, 0.5f));
    ASSERT_NE(group.CenterTransform(), nullptr);
    EXPECT_EQ(group.CenterTransform()->Name(), "CenterTransform");
    auto* scroll = view.GetComponent<platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content.Get(), group.ScrollPanel());
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    ASSERT_NE(view.GetComponent<platform::Image>(), nullptr);
    EXPECT_EQ(view.GetComponent<platform::Image>()->color, (platform::Color{0, 0, 0, 0.3f}));

    // Items added later join on the next refresh and snap.
    for (int i = 0; i < 3; ++i)
        engine->GetScene().CreateObject("Item", &group.ScrollPanel()->Object()).AddComponent<platform::RectTransform>();
    // The group was made with no children, so its count differs from the three now present and the
    // refresh lays them out. At the default spacing the third lands on 2 x 150 = 300.
    group.RefreshList();
    EXPECT_TRUE(group.InitializeDone());
    EXPECT_EQ(group.ScrollPanel()->Object().Child(2).GetComponent<platform::RectTransform>()->AnchoredPosition(),
              glm::vec2(300, 0));
}

TEST_F(Carousel, ACopyKeepsItsOwnContentAndBuildsNothing) {
    Build({.items = 3});
    GameObject* copy = engine->GetScene().Clone(Find("Canvas/View"), &Find("Canvas"));
    ASSERT_NE(copy, nullptr);
    auto* group = copy->GetComponent<ScrollSnapLayoutGroup>();
    // The paths in the scene name the original's objects, so the copy must have its references
    // turned to its own children. Otherwise it would move the original's content. Two children
    // show that no second content or centre was made.
    EXPECT_EQ(group->ScrollPanel(), copy->Find("Content")->GetComponent<platform::RectTransform>());
    EXPECT_EQ(group->CenterTransform(), copy->Find("Center"));
    EXPECT_EQ(copy->ChildCount(), 2u);
    ASSERT_EQ(group->items.size(), 3u);
    EXPECT_EQ(group->items[0].Get(), copy->Find("Content/Item0"));
}

}  // namespace
