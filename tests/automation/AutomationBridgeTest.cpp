/*
 * Builds one headless engine and checks what the automation bridge reports as the scene grows and
 * shrinks. At first there are controllers but no level, so the dump has no level and screen
 * lookups come back empty. Then a level with two story frames is put together by hand and the
 * dumped JSON is compared with it field by field. Last, the bridge is disabled and then destroyed,
 * and lookup must fail both times. No frame is run, so the dump sees just the state the test has
 * set.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/FrameView3Character.h"
#include "board/PointView.h"
#include "core/Controller.h"
#include "core/LevelController.h"
#include "automation/AutomationBridge.h"
#include "levels/LevelView1.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

using platform::GameObject;

namespace {

TEST(AutomationBridgeTest, DumpsTheRunningLevelsFramesAndKnowsNothingWithoutOne) {
    // Declared before the engine, so it is destroyed after the engine and everything in its scene.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    game::RegisterAllComponents(engine.Registry());
    platform::Scene& scene = engine.GetScene();
    GameObject& root = scene.CreateObject("Controller");
    auto& levels = root.AddComponent<game::LevelController>();
    auto& controller = root.AddComponent<game::Controller>();
    controller.levelController = levels.Self<game::LevelController>();
    // The registration is done by hand, because this test runs no frames that could do it.
    game::Controller::self.Register(controller);
    root.AddComponent<game::AutomationBridge>();
    const game::AutomationBridge* bridge = game::AutomationBridge::Find(engine);
    ASSERT_NE(bridge, nullptr);

    nlohmann::json dump;
    // currenLevelGO has not been set yet, which is the "no level" case.
    bridge->Dump(dump);
    EXPECT_FALSE(dump.contains("level"));
    EXPECT_FALSE(bridge->DropPointOnScreen(1, "1").has_value());
    EXPECT_FALSE(bridge->PieceOnScreen("Boy").has_value());

    GameObject& level = scene.CreateObject("Level1(Clone)");
    auto& script = level.AddComponent<game::LevelView1>();
    game::FrameView3Character* views[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& frame = scene.CreateObject("Frame" + std::to_string(i + 1), &level);
        auto& sprite = frame.AddComponent<platform::SpriteRenderer>();
        GameObject& indicator = scene.CreateObject("indicator", &frame);
        auto& indicatorSprite = indicator.AddComponent<platform::SpriteRenderer>();
        views[i] = &frame.AddComponent<game::FrameView3Character>();
        views[i]->image = indicatorSprite.Self<platform::SpriteRenderer>();
        views[i]->tick = {"tick.svg"};
        views[i]->cross = {"cross.svg"};
        (i == 0 ? script.frame1 : script.frame2) = sprite.Self<platform::SpriteRenderer>();
    }
    levels.currenLevelGO = level.Self();
    views[0]->point1go = scene.CreateObject("Boy(Clone)", &level).Self();
    views[0]->point2go = scene.CreateObject("Girl(Clone)", &level).Self();
    views[0]->image->SetSprite({"tick.svg"});
    views[1]->image->SetSprite({"cross.svg"});
    // The sprite here is the cross, but the object is inactive. The dump must say "hidden", so
    // visibility wins over the sprite.
    views[1]->image->Object().SetActive(false);
    script.matched1 = true;
    // Frame 1's points 1 and 2 have arrows, only the first one up; point 3 is missing.
    for (int n = 1; n <= 2; ++n) {
        GameObject& point = scene.CreateObject(std::to_string(n), &views[0]->Object());
        GameObject& arrow = scene.CreateObject("arrow", &point);
        arrow.SetActive(n == 1);
        point.AddComponent<game::PointView>().arrow = arrow.Self();
        (n == 1 ? views[0]->point1 : views[0]->point2) = point.Self();
    }

    // Starting from an empty object keeps anything from the first dump out of the checks below.
    dump = nlohmann::json::object();
    bridge->Dump(dump);
    ASSERT_TRUE(dump.contains("level"));
    const auto& frames = dump["level"]["frames"];
    // The occupant is named "Boy(Clone)", and the dump gives the name without the suffix.
    EXPECT_EQ(frames[0]["points"]["1"], "Boy");
    EXPECT_EQ(frames[0]["points"]["2"], "Girl");
    EXPECT_EQ(frames[0]["points"]["3"], "");
    EXPECT_EQ(frames[0]["matched"], true);
    EXPECT_EQ(frames[0]["indicator"], "tick");
    // A lowered arrow (2) and a missing point (3) both read as false, and all three keys are
    // present either way.
    EXPECT_EQ(frames[0]["arrows"], nlohmann::json({{"1", true}, {"2", false}, {"3", false}}));
    EXPECT_EQ(frames[1]["points"]["1"], "");
    EXPECT_EQ(frames[1]["matched"], false);
    EXPECT_EQ(frames[1]["indicator"], "hidden");
    EXPECT_EQ(frames[1]["arrows"], nlohmann::json({{"1", false}, {"2", false}, {"3", false}}));

    // Once the bridge goes, scripts can no longer reach the board.
    root.GetComponent<game::AutomationBridge>()->SetEnabled(false);
    // The disabled component is still attached to root, so Find has to look at more than its
    // presence.
    EXPECT_EQ(game::AutomationBridge::Find(engine), nullptr);
    scene.DestroyImmediate(root);
    EXPECT_EQ(game::AutomationBridge::Find(engine), nullptr);
}

}  // namespace
