/*
 * Drives a ScrollView with a simulated pointer and checks how its content moves, when a drag
 * begins and ends, and what is clipped. SetUp builds the view, a tall content and two rows, and
 * sends the button click, the view's callbacks and the messages received by a Journal component
 * into one shared list, so their relative order can be compared. Pointer input takes effect when a
 * frame runs, so the tests run a frame after a press, move or release before looking at the
 * result.
 */
#include "platform/ui/ScrollView.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"

using platform::Button;
using platform::DrawItem;
using platform::GameObject;
using platform::RectTransform;
using platform::ScrollView;
using platform::UiRect;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Journal : public platform::Component {
public:
    // Borrowed from the fixture, and must be set before a drag message arrives, because the
    // handlers write through it.
    std::vector<std::string>* lines = nullptr;
    static void Fields(platform::FieldList<Journal>& f) {
        // The handler copies a pointer to a string literal, which lives as long as the program, so
        // it can be kept after the loop ends.
        for (const char* name : {"OnBeginDrag", "OnEndDrag"})
            f.Message(name, [name](Journal& j) { j.lines->push_back(std::string("message ") + name); });
    }
};

// A view at x 100..500, y 500..800 over a tall content: a button row at its top (y 500..600) and a
// second row further down, half inside the view (y 750..850).
class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        engine.Registry().Register<Journal>("Journal");
        GameObject& canvas = MakeCanvas("canvas");
        GameObject& viewObject = Place("view", canvas, {100, 500}, {400, 300});
        // The colours serve as identities: the clipping test tells the rows apart by full green
        // and full blue, and this grey matches neither. The content has no image, so it adds no
        // draw item.
        viewObject.AddComponent<platform::Image>().color = {0.5f, 0.5f, 0.5f, 1.0f};
        view = &viewObject.AddComponent<ScrollView>();
        view->horizontal = false;
        viewObject.AddComponent<Journal>().lines = &journal;
        GameObject& contentObject = Place("content", viewObject, {0, 0}, {400, 1000});
        content = contentObject.GetComponent<RectTransform>();
        view->content = content->Self<RectTransform>();
        GameObject& row = Place("row", contentObject, {0, 0}, {400, 100});
        row.AddComponent<platform::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
        button = &row.AddComponent<Button>();
        button->onClick = [this] { journal.push_back("click"); };
        Place("second row", contentObject, {0, 250}, {400, 100}).AddComponent<platform::Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
        view->onBeginDrag = [this] { journal.push_back("begin"); };
        view->onEndDrag = [this] { journal.push_back("end"); };
    }
    glm::vec2 ContentCorner() const {
        const UiRect r = content->ScreenRect();
        return {r.x, r.y};
    }
    // Press, then each move in its own frame, then release at the last point.
    void Drag(glm::vec2 from, const std::vector<glm::vec2>& moves) {
        Press(from);
        engine.RunFrame();
        for (glm::vec2 to : moves) {
            Move(to);
            engine.RunFrame();
        }
        // With no moves the release happens at the press point, which makes a plain tap.
        Release(moves.empty() ? from : moves.back());
        engine.RunFrame();
    }

    std::vector<std::string> journal;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
};

// Between the two rows, which cover y 500..600 and 750..850 at rest, so a press here meets the
// view's own image and not the button.
const glm::vec2 kOnBackground{300.0f, 650.0f};
const glm::vec2 kOnRow{300.0f, 550.0f};

TEST_F(ScrollViewTest, DraggingMovesTheContentByThePointerMovementOnTheEnabledAxes) {
    struct Case {
        const char* name;
        bool horizontal;
        bool vertical;
        glm::vec2 afterFirstMove;
        glm::vec2 afterRelease;
    };
    // The pointer goes (+30, +40), then back to (+10, -40) from the press, and is released there.
    const std::vector<Case> cases = {
        {"vertical", false, true, {0, 40}, {0, -40}},
        {"horizontal", true, false, {30, 0}, {10, 0}},
        {"both", true, true, {30, 40}, {10, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->horizontal = c.horizontal;
        view->vertical = c.vertical;
        // Taken anew for each case because the content stays where the previous case left it.
        const glm::vec2 start = ContentCorner();
        Press(kOnBackground);
        engine.RunFrame();
        Move(kOnBackground + glm::vec2(30, 40));
        engine.RunFrame();
        // The content follows the full distance from the press, including the pixels spent on
        // reaching the drag threshold, and a disabled axis stays at 0 however far the pointer goes
        // along it.
        EXPECT_EQ(ContentCorner() - start, c.afterFirstMove);
        Move(kOnBackground + glm::vec2(20, 0));
        Move(kOnBackground + glm::vec2(10, -40));  // several moves in one frame: the last counts
        engine.RunFrame();
        Release(kOnBackground + glm::vec2(10, -40));
        engine.RunFrame();
        EXPECT_EQ(ContentCorner() - start, c.afterRelease);
    }
}

TEST_F(ScrollViewTest, ADragBeginsPastTenPixelsAndIsToldOnceAtEachEnd) {
    // Exactly 10 pixels is still not a drag; the 11 below is the first distance tried that starts
    // one.
    Drag(kOnBackground, {kOnBackground + glm::vec2(0, 6), kOnBackground + glm::vec2(0, 10)});
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 0));

    Press(kOnBackground);
    engine.RunFrame();
    Move(kOnBackground + glm::vec2(0, 11));
    engine.RunFrame();
    // The view's callback runs before the message reaches the object's components; the end of the
    // drag keeps the same order.
    EXPECT_THAT(journal, ElementsAre("begin", "message OnBeginDrag"));
    EXPECT_TRUE(view->Dragging());
    EXPECT_TRUE(engine.GetUi().Dragging());
    for (float y : {30.0f, 60.0f, 90.0f}) {
        Move(kOnBackground + glm::vec2(0, y));
        engine.RunFrame();
    }
    Release(kOnBackground + glm::vec2(0, 90));
    engine.RunFrame();
    EXPECT_THAT(journal, ElementsAre("begin", "message OnBeginDrag", "end", "message OnEndDrag"));
    EXPECT_FALSE(view->Dragging());
    // 90 pixels down the screen is -90 in the layout, where y runs up.
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, -90));
}

TEST_F(ScrollViewTest, APressThatBecomesADragClicksNothing) {
    // Content moves with the pointer, so the release lands on the same row.
    Drag(kOnRow, {kOnRow + glm::vec2(0, 15), kOnRow + glm::vec2(0, 40)});
    // After the 40 pixel drag the row covers y 540..640 and the release is at 590, inside it, so
    // only the drag itself can have prevented the click.
    EXPECT_THAT(journal, ElementsAre("begin", "message OnBeginDrag", "end", "message OnEndDrag"));
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, -40));

    journal.clear();
    // Pressed at (300, 590) and released at (308, 595), which is (8, 5) or about 9.4 pixels away.
    // That is under the threshold, so the press still counts as a click and the content stays put.
    Drag(kOnRow + glm::vec2(0, 40), {kOnRow + glm::vec2(8, 45)});
    EXPECT_THAT(journal, ElementsAre("click"));
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, -40));
}

TEST_F(ScrollViewTest, ARowPressedAndThenDraggedSpringsBack) {
    Press(kOnRow);
    engine.RunFrame();
    EXPECT_TRUE(button->Held());
    Move(kOnRow + glm::vec2(0, 15));
    engine.RunFrame();
    EXPECT_FALSE(button->Held());  // the content moves under the finger: no longer a press of the row
    Move(kOnRow + glm::vec2(0, 40));
    engine.RunFrame();
    EXPECT_FALSE(button->Held());
    Release(kOnRow + glm::vec2(0, 40));
    engine.RunFrame();
    // Below full, so the button has started to return from its pressed look.
    EXPECT_LT(button->PressAmount(), 1.0f);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheViewForDrawingAndPresses) {
    const glm::vec4 viewClip{100, 500, 400, 300};
    std::vector<std::string> drawn;
    for (const DrawItem& item : Frame()) {
        const std::string which = item.color.g == 1.0f ? "row" : item.color.b == 1.0f ? "second row" : "view";
        drawn.push_back(which + (item.clipped ? " clipped" : ""));
        // The view's own image is not clipped; only what lies inside the view carries its
        // rectangle, as x, y, width and height.
        if (item.clipped) {
            EXPECT_EQ(item.clip, viewClip) << which;
        }
    }
    EXPECT_THAT(drawn, ElementsAre("view", "row clipped", "second row clipped"));

    // Scrolled up by 300, the first row is out of the view and is neither drawn nor pressed.
    content->SetAnchoredPosition({0, 300});
    drawn.clear();
    for (const DrawItem& item : Frame()) drawn.push_back(item.color.g == 1.0f ? "row" : item.color.b == 1.0f ? "second row" : "view");
    // The second row has moved from y 750..850 to 450..550, so its lower half is inside the view
    // and it is still drawn.
    EXPECT_THAT(drawn, ElementsAre("view", "second row"));
    content->SetAnchoredPosition({0, 0});

    EXPECT_TRUE(engine.GetRenderer().UiBlocksPointer({300, 780}));
    // The content had to go back to 0 first: only then does the second row cover y 820, leaving
    // the view's lower edge at 800 as the reason why the point is free.
    EXPECT_FALSE(engine.GetRenderer().UiBlocksPointer({300, 820}));  // the second row, past the view
}

TEST_F(ScrollViewTest, AViewRemovedMidDragEndsQuietly) {
    Press(kOnBackground);
    engine.RunFrame();
    Move(kOnBackground + glm::vec2(0, 40));
    engine.RunFrame();
    // Destroys the view together with its content while the pointer is still down. The later move
    // and release must cope without it, and no end of the drag is reported, neither by callback
    // nor by message.
    engine.GetScene().DestroyImmediate(view->Object());
    Move(kOnBackground + glm::vec2(0, 80));
    engine.RunFrame();
    Release(kOnBackground + glm::vec2(0, 80));
    engine.RunFrame();
    EXPECT_THAT(journal, ElementsAre("begin", "message OnBeginDrag"));
    EXPECT_FALSE(engine.GetUi().Dragging());
}

}  // namespace
