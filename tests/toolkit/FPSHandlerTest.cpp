/*
 * Checks that FPSHandler passes its rate to the engine once, when its object is first switched on,
 * and that the rate can come from scene data. The first test drives the object through off, on,
 * off and on again and reads the engine's target after the steps that matter.
 */
#include "toolkit/FPSHandler.h"

#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "toolkit/ToolkitComponents.h"

namespace {

using platform::GameObject;

TEST(FPSHandlerTest, AsksForItsFrameRateWhenItsObjectIsFirstSwitchedOn) {
    struct Case {
        const char* name;
        // Empty leaves the component's own default in place, which must be 60.
        std::optional<int> fps;
        int expected;
    };
    const Case cases[] = {{"default", std::nullopt, 60}, {"thirty", 30, 30}, {"one hundred and twenty", 120, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions());
        // 24 differs from each expected rate, so a request that came too early or not at all would
        // show.
        engine.SetTargetFrameRate(24);
        GameObject& object = engine.GetScene().CreateObject("Settings");
        object.SetActive(false);
        auto& handler = object.AddComponent<game::FPSHandler>();
        if (c.fps) handler.fps = *c.fps;
        engine.RunFrame();
        EXPECT_EQ(engine.TargetFrameRate(), 24);  // not created while off
        object.SetActive(true);
        // Read with no frame in between: the request is made during SetActive itself.
        EXPECT_EQ(engine.TargetFrameRate(), c.expected);

        // Only on creation: later changes and re-enables ask nothing more.
        handler.fps = 45;
        object.SetActive(false);
        object.SetActive(true);
        engine.RunFrames(2);
        EXPECT_EQ(engine.TargetFrameRate(), c.expected);
    }
}

TEST(FPSHandlerTest, LoadsItsRateFromSceneData) {
    platform::Engine engine(testsupport::HeadlessOptions());
    game::RegisterToolkitComponents(engine.Registry());
    const nlohmann::json data = {{"name", "Settings"}, {"components", {{{"type", "FPSHandler"}, {"fps", 30}}}}};
    std::string error;
    const auto tree = engine.Assets().BuildTree(data, "inline.json", error);
    ASSERT_NE(tree, nullptr) << error;
    EXPECT_EQ(tree->GetComponent<game::FPSHandler>()->fps, 30);
}

}  // namespace
