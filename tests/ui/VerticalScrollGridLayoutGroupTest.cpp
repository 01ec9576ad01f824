/*
 * Exercises a scrolling grid in the two ways it can come about, added by code or read from scene
 * data, and then its jump to a given cell. The fixture loads a bare canvas and adds the component
 * to a plain view; the tests then inspect the objects and components this produced. A grid that
 * arrives with its panels already assigned must be left alone. No frames are run in the tests
 * themselves, so what they see has to be in place as soon as the calls return.
 */
#include "ui/VerticalScrollGridLayoutGroup.h"

#include <string>

#include <gtest/gtest.h>

#include "CarouselFixture.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalSizeFitter.h"

using game::VerticalScrollGridLayoutGroup;
using platform::GameObject;
using platform::RectTransform;

namespace {

class GridGroup : public carouseltest::SceneFileTest {
protected:
    // A 600x800 view in the middle of the screen, made in code.
    VerticalScrollGridLayoutGroup& MakeInCode() {
        LoadScene(nlohmann::json::array({Canvas(nlohmann::json::array())}));
        GameObject& view = engine->GetScene().CreateObject("Grid", &Find("Canvas"));
        // The size is set before the group is added, so that the test can tell that the group
        // replaces it.
        view.AddComponent<RectTransform>().SetSizeDelta({600, 800});
        return view.AddComponent<VerticalScrollGridLayoutGroup>();
    }
};

TEST_F(GridGroup, MadeInCodeItBuildsAGrowingGridAndScrollsItVertically) {
    VerticalScrollGridLayoutGroup& grid = MakeInCode();
    GameObject& view = grid.Object();
    const auto* own = view.GetComponent<RectTransform>();
    // Anchors at the parent's corners with a zero size delta mean the view fills its parent; the
    // 600x800 from MakeInCode is gone.
    EXPECT_EQ(own->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(own->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(own->SizeDelta(), glm::vec2(0, 0));

    ASSERT_EQ(view.ChildCount(), 1u);
    GameObject& content = view.Child(0);
    EXPECT_EQ(content.Name(), "PutItemsUnderThisObject");
    EXPECT_EQ(grid.Content(), &content);
    const auto* rect = content.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(grid.scrollPanel.Get(), rect);
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    // With the pivot at the top middle, content that gets taller grows downwards and its top edge
    // stays put.
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(content.LocalScale(), glm::vec3(1.0f));
    EXPECT_NE(content.GetComponent<platform::GridLayout>(), nullptr);
    EXPECT_NE(content.GetComponent<platform::VerticalSizeFitter>(), nullptr);

    const auto* scroll = view.GetComponent<platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_EQ(scroll->content.Get(), rect);
    ASSERT_NE(view.GetComponent<platform::Image>(), nullptr);
    EXPECT_EQ(view.GetComponent<platform::Image>()->color, (platform::Color{0, 0, 0, 0.3f}));

    // Building again keeps the one content.
    grid.CreatePanels();
    EXPECT_EQ(view.ChildCount(), 1u);
    EXPECT_EQ(view.GetComponents<platform::ScrollView>().size(), 1u);
}

// Both panel references are given in the scene data, so nothing is built: no second child, no
// ScrollView, and the authored 600x800 size survives.
TEST_F(GridGroup, AGridFromTheSceneKeepsItsContent) {
    LoadScene(nlohmann::json::array({Canvas(nlohmann::json::array({{
        {"name", "Grid"},
        {"components", nlohmann::json::array({Rect({0, 0}, {600, 800}),
                                              {{"type", "VerticalScrollGridLayoutGroup"},
                                               {"scrollPanel", "Canvas/Grid/Items"},
                                               {"putItemsUnderThisObject", "Canvas/Grid/Items"}}})},
        {"children", nlohmann::json::array({{{"name", "Items"}, {"components", nlohmann::json::array({Rect()})}}})},
    }}))}));
    GameObject& view = Find("Canvas/Grid");
    auto* grid = view.GetComponent<VerticalScrollGridLayoutGroup>();
    EXPECT_EQ(grid->Content(), &Find("Canvas/Grid/Items"));
    EXPECT_EQ(view.ChildCount(), 1u);
    EXPECT_EQ(view.GetComponent<platform::ScrollView>(), nullptr);
    EXPECT_EQ(view.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(600, 800));
}

TEST_F(GridGroup, MoveToPutsTheItemsRowAtTheTop) {
    VerticalScrollGridLayoutGroup& grid = MakeInCode();
    GameObject& content = *grid.Content();
    auto* layout = content.GetComponent<platform::GridLayout>();
    layout->cellSize = {100, 100};
    layout->constraintCount = 3;
    for (int i = 0; i < 9; ++i)
        engine->GetScene().CreateObject("Cell" + std::to_string(i), &content).AddComponent<RectTransform>();
    // The odd x of 5 shows that MoveTo changes only the vertical position.
    grid.scrollPanel->SetAnchoredPosition({5, 0});

    // Cell 7 sits in the third row: its centre 250 px below the content's top. The jump works
    // straight after the cells were added, before any layout pass.
    struct Case {
        int cell;
        float contentY;
    };
    // With three columns of 100 px cells, y is (cell / 3) * 100 + 50: cell 7 is in row 2 and gives
    // 250. Going from 7 to 1 and then to 4 moves both up and down, so a jump that added to the old
    // position would fail.
    for (const Case c : {Case{7, 250.0f}, Case{1, 50.0f}, Case{4, 150.0f}}) {
        grid.MoveTo(content.Child(static_cast<size_t>(c.cell)));
        EXPECT_EQ(grid.scrollPanel->AnchoredPosition(), glm::vec2(5, c.contentY)) << c.cell;
    }
}

}  // namespace
