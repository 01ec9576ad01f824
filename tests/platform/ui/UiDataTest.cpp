/*
 * Loads a small menu scene from JSON through a real engine and checks that the widgets come out as
 * the file describes them. The fixture writes the scene into a temporary assets folder, builds the
 * engine on it and registers the test's own component, so a test just loads by name. The tests
 * then follow a tap from the button to its message, clone a scroll view, and load a broken scene
 * for its error line.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalSizeFitter.h"

using platform::GameObject;
using ::testing::ElementsAre;

namespace {

// Receives the button's message: the scene finds this type by its registered name, and Button
// reaches it by object name and message string, so heard shows what arrived and how often.
class Handler : public platform::Component {
public:
    std::vector<std::string> heard;
    static void Fields(platform::FieldList<Handler>& f) {
        f.Message("OnPlay", [](Handler& h) { h.heard.push_back("OnPlay"); });
    }
};

constexpr const char* kMenuScene = R"({"objects": [
  {"name": "Handler", "components": [{"type": "Handler"}]},
  {"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
       "anchoredPosition": [100, -100], "sizeDelta": [200, 100]},
      {"type": "Image", "color": "#FF8000", "raycastTarget": true},
      {"type": "Button", "target": "Handler", "message": "OnPlay"}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Play", "fontSize": 48, "alignment": 4, "bold": true, "color": [0, 0, 0]}]}]},
    {"name": "List", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 300]},
      {"type": "Image", "fillMethod": 1, "fillOrigin": 1, "fillAmount": 0.5, "preserveAspect": false},
      {"type": "ScrollView", "content": "Menu/List/Content", "horizontal": false, "vertical": true}],
     "children": [
      {"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
        {"type": "GridLayout", "cellSize": [100, 100], "spacing": [0, 0], "constraintCount": 3, "padding": [1, 2, 3, 4]},
        {"type": "VerticalSizeFitter", "spacing": 2}]}]}]}
]})";

class UiData : public ::testing::Test {
protected:
    // The order matters: the scene file is on disk and assetsDir is set before the engine is
    // built, and Handler is registered before a test loads the menu that names it. Each unnamed
    // ofstream closes at the end of its statement, so the file is complete by then.
    UiData() {
        std::filesystem::create_directories(assets.Path() / "scenes");
        std::ofstream(assets.Path() / "scenes/menu.json") << kMenuScene;
        platform::Engine::Options options;
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
        engine->Registry().Register<Handler>("Handler");
    }
    testsupport::TempDir assets{"ui-data"};
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(UiData, WidgetsLoadFromSceneFilesAndAButtonCallsItsHandler) {
    platform::LogCapture log;
    ASSERT_TRUE(engine->LoadSceneNow("menu"));
    // The message is evaluated only if the check fails, so Entries()[0] is not read from an empty
    // log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;

    GameObject& menu = *engine->GetScene().Find("Menu");
    auto* label = menu.Find("Play/Label")->GetComponent<platform::Text>();
    EXPECT_EQ(label->alignment, platform::Text::Alignment::MiddleCenter);
    EXPECT_EQ(label->CharacterCount(), 4);
    auto* view = menu.Find("List")->GetComponent<platform::ScrollView>();
    EXPECT_EQ(view->content.Get(), menu.Find("List/Content")->GetComponent<platform::RectTransform>());
    auto* grid = menu.Find("List/Content")->GetComponent<platform::GridLayout>();
    EXPECT_EQ(grid->padding, (platform::RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(engine->Registry().Dump(*grid)["padding"], nlohmann::json::parse("[1.0, 2.0, 3.0, 4.0]"));

    // Play starts 100 right and 100 down and measures 200 by 100, so it covers x 100 to 300 and y
    // 100 to 200; this tap hits its centre.
    uitest::Tap(*engine, {200, 150});
    EXPECT_THAT(engine->GetScene().Find("Handler")->GetComponent<Handler>()->heard, ElementsAre("OnPlay"));
}

TEST_F(UiData, ACopiedViewScrollsItsOwnContent) {
    ASSERT_TRUE(engine->LoadSceneNow("menu"));
    GameObject& list = *engine->GetScene().Find("Menu/List");
    GameObject* copy = engine->GetScene().Clone(list, list.Parent());
    ASSERT_NE(copy, nullptr);
    // The file's path, Menu/List/Content, names the original's child. If the clone kept that
    // reference, both views would scroll the same content.
    EXPECT_EQ(copy->GetComponent<platform::ScrollView>()->content.Get(),
              copy->Find("Content")->GetComponent<platform::RectTransform>());
}

TEST_F(UiData, BadWidgetFieldsAreRefusedWithTheLoadersLine) {
    std::ofstream(assets.Path() / "scenes/broken.json")
        << R"({"objects": [{"name": "Bar", "components": [{"type": "GridLayout", "padding": [1, 2]}]}]})";
    platform::LogCapture log;
    EXPECT_FALSE(engine->LoadSceneNow("broken"));
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_THAT(log.Entries()[0].text, ::testing::HasSubstr("expected an array of 4 numbers, found [1,2]"));
}

}  // namespace
