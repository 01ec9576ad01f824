/*
 * Turns objects with the spinner components and compares the result with a rotation worked out
 * directly from axis and angle. Two kinds of turn are told apart: about the object's own axis,
 * which is checked on the local rotation, and about the world's axis, checked on the world
 * rotation. Objects and parents are tilted because on untilted ones both kinds would give the same
 * result. The last test covers loading the settings from scene data.
 */
#include "toolkit/Spin.h"

#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "toolkit/SameRotation.h"
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "toolkit/SimpleRotation.h"
#include "toolkit/ToolkitComponents.h"
#include "toolkit/XRotation.h"
#include "toolkit/YRotation.h"
#include "toolkit/ZRotation.h"

namespace {

using platform::GameObject;
using platform::Transform;

using testsupport::ExpectSameRotation;

// Puts a spinner on the object, with a speed or its default.
using AddSpinner = std::function<void(GameObject&, std::optional<float>)>;

// Works for any component with a rotationSpeed. Without a speed the field is left alone, so the
// component's own default is what gets tested.
template <class T>
AddSpinner Spinner() {
    return [](GameObject& object, std::optional<float> speed) {
        T& spinner = object.AddComponent<T>();
        if (speed) spinner.rotationSpeed = *speed;
    };
}

// ZRotation alone needs its own maker, as it can turn either way. isSelf is captured by value
// because the returned function is called after this one has ended.
AddSpinner ZSpinner(bool isSelf) {
    return [isSelf](GameObject& object, std::optional<float> speed) {
        auto& spinner = object.AddComponent<game::ZRotation>();
        spinner.isSelf = isSelf;
        if (speed) spinner.rotationSpeed = *speed;
    };
}

TEST(SpinTest, EverySpinnerTurnsAtItsSpeedAboutItsAxisOnATiltedObject) {
    struct Case {
        const char* name;
        AddSpinner add;
        glm::vec3 axis;
        bool ownAxis;
    };
    const Case cases[] = {
        {"SimpleRotation", Spinner<game::SimpleRotation>(), {0, 0, 1}, true},
        {"XRotation", Spinner<game::XRotation>(), {1, 0, 0}, true},
        {"YRotation", Spinner<game::YRotation>(), {0, 1, 0}, true},
        {"ZRotation about its own axis", ZSpinner(true), {0, 0, 1}, true},
        {"ZRotation about the world's axis", ZSpinner(false), {0, 0, 1}, false},
    };
    struct Speed {
        std::optional<float> set;
        int frames;  // at 50 frames a second
        float degrees;
    };
    // Degrees are speed times frames / 50: 90 for 25 frames is 45. The unset speed runs for a full
    // second and must turn 20, so the default is 20 degrees a second.
    const Speed speeds[] = {{std::nullopt, 50, 20.0f}, {90.0f, 25, 45.0f}, {-90.0f, 25, -45.0f}, {0.0f, 25, 0.0f}};
    for (const Case& c : cases) {
        for (const Speed& s : speeds) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << s.degrees << " degrees");
            platform::Engine engine(testsupport::HeadlessOptions(50.0));
            GameObject& parent = engine.GetScene().CreateObject("Parent");
            parent.SetLocalRotation(Transform::FromEuler({40, 0, 25}));
            GameObject& object = engine.GetScene().CreateObject("Wheel", &parent);
            object.SetLocalRotation(Transform::FromEuler({10, 30, 0}));
            // Both rotations are read before the spinner is added, as the expected result is built
            // on them.
            const glm::quat startLocal = object.LocalRotation();
            const glm::quat startWorld = object.Rotation();
            c.add(object, s.set);

            engine.RunFrames(s.frames);
            // The side of the multiplication picks the axis: start * turn applies the turn in the
            // object's own frame, turn * start applies it in the world's.
            const glm::quat turn = glm::angleAxis(glm::radians(s.degrees), c.axis);
            if (c.ownAxis)
                ExpectSameRotation(object.LocalRotation(), startLocal * turn);
            else
                ExpectSameRotation(object.Rotation(), turn * startWorld);
            // Up to 50 small turns are multiplied together, and rounding must not let the
            // quaternion drift from unit length.
            EXPECT_NEAR(glm::length(object.LocalRotation()), 1.0f, 1e-5f);
        }
    }
}

TEST(SpinTest, AboutTheWorldsAxisTheTurnIsTheSameAtAnyDepth) {
    // Right under the root or under two tilted parents, the world rotation changes alike.
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    GameObject& root = engine.GetScene().CreateObject("Root");
    GameObject& outer = engine.GetScene().CreateObject("Outer");
    outer.SetLocalRotation(Transform::FromEuler({0, 60, 0}));
    GameObject& inner = engine.GetScene().CreateObject("Inner", &outer);
    inner.SetLocalRotation(Transform::FromEuler({35, 0, 0}));
    GameObject& deep = engine.GetScene().CreateObject("Deep", &inner);
    const glm::quat tilt = Transform::FromEuler({15, 5, 70});
    // Set as world rotations, so both objects start out facing the same way although their local
    // rotations differ.
    root.SetRotation(tilt);
    deep.SetRotation(tilt);
    // Neither object has a spinner component; the turn is applied by hand after each frame. Ten
    // frames of 0.02 s at 30 degrees a second make 6 degrees.
    for (int frame = 0; frame < 10; ++frame) {
        engine.RunFrame();  // the frame delta the turn is scaled by
        game::SpinForFrame(root, {0, 0, 1}, 30.0f, false);
        game::SpinForFrame(deep, {0, 0, 1}, 30.0f, false);
    }
    ExpectSameRotation(root.Rotation(), deep.Rotation());
    // Two objects that never moved would also match each other, so this makes sure there was a
    // turn. For 6 degrees the dot product is cos(3°), about 0.9986, clearly under the limit of
    // 0.9999.
    EXPECT_FALSE(std::abs(glm::dot(root.Rotation(), tilt)) > 1.0f - 1e-4f) << "it did not turn";
}

TEST(SpinTest, SpinnersLoadTheirSpeedFromSceneData) {
    platform::Engine engine(testsupport::HeadlessOptions());
    // Has to come before BuildTree, which looks up the component types named in the data.
    game::RegisterToolkitComponents(engine.Registry());
    const nlohmann::json data = {{"name", "Wheel"},
                                 {"components",
                                  {{{"type", "SimpleRotation"}, {"rotationSpeed", 11}},
                                   {{"type", "XRotation"}, {"rotationSpeed", 12}},
                                   {{"type", "YRotation"}, {"rotationSpeed", 13}},
                                   {{"type", "ZRotation"}, {"rotationSpeed", 14}, {"isSelf", true}}}}};
    std::string error;
    const auto tree = engine.Assets().BuildTree(data, "inline.json", error);
    ASSERT_NE(tree, nullptr) << error;
    // Each spinner was given a different speed, so a value that landed in the wrong component
    // would show.
    EXPECT_EQ(tree->GetComponent<game::SimpleRotation>()->rotationSpeed, 11.0f);
    EXPECT_EQ(tree->GetComponent<game::XRotation>()->rotationSpeed, 12.0f);
    EXPECT_EQ(tree->GetComponent<game::YRotation>()->rotationSpeed, 13.0f);
    EXPECT_EQ(tree->GetComponent<game::ZRotation>()->rotationSpeed, 14.0f);
    EXPECT_TRUE(tree->GetComponent<game::ZRotation>()->isSelf);
}

}  // namespace
