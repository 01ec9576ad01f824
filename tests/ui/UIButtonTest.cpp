#include <gtest/gtest.h>

#include "core/Controller.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "ui/UIButton.h"

namespace {

TEST(UIButtonTest, StartLevelStoresTheLevelThenReplaysAndBadArgumentsAreLogged) {
    game::Controller::self.Clear();
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessOptions()};
    auto& handlers = engine.GetScene().CreateObject("Buttons").AddComponent<game::UIButton>();
    engine.GetSettings().SetInt("menu", 1);

    handlers.Object().SendMessage("StartLevel", 7);
    EXPECT_EQ(engine.GetSettings().GetInt("LEVELS_KEY"), 7);
    EXPECT_EQ(engine.GetSettings().GetInt("menu"), 0);  // the replay that follows goes straight into play
    EXPECT_TRUE(log.Contains("UIButton: there is no game controller"));

    handlers.Object().SendMessage("StartLevel", std::string("7"));
    EXPECT_TRUE(log.Contains("UIButton: StartLevel needs a level number"));
    handlers.Object().SendMessage("Home");
    EXPECT_EQ(engine.GetSettings().GetInt("menu"), 1);
    EXPECT_TRUE(log.Contains("UIButton: there is no scene navigation"));
}

}  // namespace
