/*
 * Runs a headless engine at 50 frames a second, moves an object by hand before each frame and
 * compares the velocity its probe holds afterwards with an expected direction. The value read is a
 * unit vector or zero, so it carries direction but no speed. The first frame after the probe is
 * added gives only a starting point; a direction comes from the second frame on. Each case builds
 * its own engine, so no position carries over.
 */
#include "toolkit/KinematicVelocity.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using platform::GameObject;

TEST(KinematicVelocityTest, HoldsTheUnitDirectionOfTheLastFramesMovement) {
    struct Case {
        const char* name;
        glm::vec3 step;      // moved before each frame
        bool byParent;       // moved through its parent
        glm::vec3 expected;
    };
    // The step {3, 4, 0} has length 5, so the expected direction is {3/5, 4/5, 0} = {0.6, 0.8, 0}.
    const Case cases[] = {
        {"still", {0, 0, 0}, false, {0, 0, 0}},
        {"to the right", {0.1f, 0, 0}, false, {1, 0, 0}},
        {"slowly, but still a direction", {0, -0.001f, 0}, false, {0, -1, 0}},
        {"up and to the right", {3, 4, 0}, false, {0.6f, 0.8f, 0}},
        {"carried by its parent", {0, 0, -2}, true, {0, 0, -1}},
        // 50 frames a second: 1e-7 a frame is 5e-6 a second, under the 1e-5 that counts as a move.
        {"a creep below the threshold", {1e-7f, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        GameObject& parent = engine.GetScene().CreateObject("Parent");
        // With the parent turned a quarter about z, world and local axes differ, so a direction
        // taken from local positions would fail the sideways cases.
        parent.SetLocalRotation(platform::Transform::FromEuler({0, 0, 90}));
        GameObject& object = engine.GetScene().CreateObject("Mover", &parent);
        object.SetLocalPosition({1, 1, 0});
        auto& probe = object.AddComponent<game::KinematicVelocity>();
        GameObject& moved = c.byParent ? parent : object;
        // Moved before its first frame: that start is where it counts from, so no movement yet.
        moved.SetPosition(moved.Position() + c.step);
        engine.RunFrame();
        EXPECT_EQ(probe.velocity, glm::vec3(0.0f));
        for (int frame = 0; frame < 3; ++frame) {
            moved.SetPosition(moved.Position() + c.step);
            engine.RunFrame();
            EXPECT_TRUE(glm::all(glm::epsilonEqual(probe.velocity, c.expected, 1e-4f)))
                << probe.velocity.x << "," << probe.velocity.y << "," << probe.velocity.z;
        }
    }
}

TEST(KinematicVelocityTest, StoppingBringsItBackToZero) {
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    GameObject& object = engine.GetScene().CreateObject("Mover");
    auto& probe = object.AddComponent<game::KinematicVelocity>();
    engine.RunFrame();
    object.SetPosition({0, 2, 0});
    engine.RunFrame();
    // A move of 2 units reads as length 1.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(probe.velocity, glm::vec3(0, 1, 0), 1e-5f)));
    engine.RunFrame();
    EXPECT_EQ(probe.velocity, glm::vec3(0.0f));
}

}  // namespace
