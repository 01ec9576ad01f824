/*
 * Checks where a grid puts its children and how tall a size fitter makes its object. The helpers
 * build a list under one shared canvas, a frame is run so that the layout takes effect, and the
 * resulting screen rectangles are compared with sums worked out from cell size, spacing and
 * padding.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/VerticalSizeFitter.h"

using platform::GameObject;
using platform::GridLayout;
using platform::RectTransform;
using platform::UiRect;
using platform::VerticalSizeFitter;

namespace {

class Layout : public uitest::UiTest {
protected:
    // A list at the canvas's top-left corner with `count` children of its own odd sizes.
    GameObject& List(float width, int count) {
        GameObject& list = Place("list", canvas(), {0, 0}, {width, 10});
        // The children start at (3, 3) with size 7x7, which matches no grid cell, so a child that
        // the layout missed cannot pass by accident.
        for (int i = 0; i < count; ++i) Place("item" + std::to_string(i), list, {3, 3}, {7, 7});
        return list;
    }
    GridLayout& Grid(GameObject& list, int columns) {
        auto& grid = list.AddComponent<GridLayout>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 20};
        // The tests read these as 5 on the left and right, 7 at the top and 9 at the bottom. Cell
        // relies on the left and top values, so it has to change together with this grid.
        grid.padding = {5, 5, 7, 9};
        grid.constraintCount = columns;
        return grid;
    }
    GameObject& canvas() {
        // Created on first use and then shared, so lists built later in a test land on the same
        // canvas.
        if (canvas_ == nullptr) canvas_ = &MakeCanvas("canvas");
        return *canvas_;
    }
    static UiRect RectOf(GameObject& o) { return o.GetComponent<RectTransform>()->ScreenRect(); }
    // Where cell (column, row) lies with the grid above.
    static UiRect Cell(int column, int row) {
        // One column step is 100 + 10 and one row step is 50 + 20, so cell (1, 2) starts at (115,
        // 147).
        return {5.0f + 110.0f * static_cast<float>(column), 7.0f + 70.0f * static_cast<float>(row), 100, 50};
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(Layout, GridPlacesActiveChildrenLeftToRightThenDown) {
    struct Case {
        const char* name;
        int constraint;
        float width;
        int expectedColumns;
    };
    // Four columns need 5 + 5 + 4 * 100 + 3 * 10 = 440, so 440 fits four and 439 only three. A
    // constraint of 0 means that the width decides.
    const std::vector<Case> cases = {
        {"two columns asked for", 2, 1000, 2},
        {"as many as fit", 0, 500, 4},
        {"four fit exactly, without spacing after the last", 0, 440, 4},
        {"a pixel short of four", 0, 439, 3},
        {"narrower than one cell still has one column", 0, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& list = List(c.width, 6);
        Grid(list, c.constraint);
        list.Child(2).SetActive(false);                         // skipped: the rest close up
        engine.GetScene().CreateObject("plain", &list);         // no RectTransform: not a cell
        engine.RunFrame();
        // Counts only the children that take a cell, so the expected cell follows this count and
        // not the child index. Six items minus the hidden one leave 5.
        int placed = 0;
        for (size_t i = 0; i < list.ChildCount(); ++i) {
            GameObject& child = list.Child(i);
            if (!child.ActiveSelf() || child.GetComponent<RectTransform>() == nullptr) continue;
            SCOPED_TRACE(child.Name());
            const UiRect expected = Cell(placed % c.expectedColumns, placed / c.expectedColumns);
            EXPECT_EQ(RectOf(child), expected);
            ++placed;
        }
        EXPECT_EQ(placed, 5);
        // The canvas is shared between the cases, so the list is removed before the next one is
        // built.
        engine.GetScene().DestroyImmediate(list);
    }
}

TEST_F(Layout, GridKeepsUpWithChildrenThatComeAndGo) {
    GameObject& list = List(1000, 2);
    Grid(list, 2);
    engine.RunFrame();
    GameObject& late = Place("late", list, {500, 500}, {1, 1});
    list.Child(0).SetActive(false);
    engine.RunFrame();
    // With the first child hidden, the second moves up into its cell, and the child added after
    // the first layout takes the next one.
    EXPECT_EQ(RectOf(list.Child(1)), Cell(0, 0));
    EXPECT_EQ(RectOf(late), Cell(1, 0));
}

TEST_F(Layout, SizeFitterTakesTheHeightItsChildrenNeed) {
    // With a grid: padding top and bottom, three rows of 50 and two gaps of 20.
    GameObject& grid = List(1000, 6);
    Grid(grid, 2);
    grid.AddComponent<VerticalSizeFitter>();
    engine.RunFrame();
    EXPECT_EQ(RectOf(grid), (UiRect{0, 0, 1000, 7 + 9 + 150 + 40}));
    for (int i = 0; i < 6; ++i) grid.Child(static_cast<size_t>(i)).SetActive(false);
    engine.RunFrame();
    // With no active children there are no rows and no gaps, and just the padding of 7 + 9
    // remains.
    EXPECT_EQ(RectOf(grid).h, 16.0f);

    // Without one: the active children's heights and the spacing between them.
    GameObject& stack = Place("stack", canvas(), {0, 0}, {300, 10});
    Place("a", stack, {0, 0}, {300, 100});
    Place("b", stack, {0, 0}, {300, 50});
    Place("hidden", stack, {0, 0}, {300, 70}).SetActive(false);
    Place("c", stack, {0, 0}, {300, 30});
    stack.AddComponent<VerticalSizeFitter>().spacing = 5;
    engine.RunFrame();
    // 100 + 50 + 30 plus two gaps of 5 is 190. The hidden child adds neither its 70 nor a gap.
    EXPECT_EQ(RectOf(stack).h, 190.0f);
}

// A single frame must settle both levels. If the page were sized first, it would still see the
// list's initial height of 10 and come out as 110.
TEST_F(Layout, NestedFittersSizeChildrenBeforeParents) {
    GameObject& page = Place("page", canvas(), {0, 0}, {1000, 10});
    page.AddComponent<VerticalSizeFitter>();
    Place("header", page, {0, 0}, {1000, 100});
    GameObject& list = Place("list", page, {0, 100}, {1000, 10});
    for (int i = 0; i < 3; ++i) Place("item", list, {0, 0}, {1, 1});
    Grid(list, 2);
    list.AddComponent<VerticalSizeFitter>();
    engine.RunFrame();
    // Three items in two columns make two rows: padding 7 + 9, two cells of 50 and one gap of 20
    // give 136, so the page is 236 high.
    const float listHeight = 7 + 9 + 2 * 50 + 20;
    EXPECT_EQ(RectOf(list).h, listHeight);
    EXPECT_EQ(RectOf(page).h, 100 + listHeight);
}

}  // namespace
