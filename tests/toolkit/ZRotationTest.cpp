/*
 * Checks that the spinner turns its object about the z axis by speed times elapsed time, either in
 * the object's own frame or in the world's. The engine steps at 50 frames a second, so a frame
 * count converts directly into an angle. The expected result is built from the rotation before the
 * first frame and one quaternion for the whole turn, and is compared in local or world space to
 * suit the mode.
 */
#include "toolkit/ZRotation.h"

#include <memory>

#include <gtest/gtest.h>

#include "toolkit/SameRotation.h"

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using platform::GameObject;
using platform::Transform;

// The world rotation of an object: its parents' turns, outermost first, then its own.
glm::quat WorldRotation(const GameObject& object) {
    glm::quat r = object.LocalRotation();
    // Each parent is multiplied in on the left, so for a grandparent G, a parent P and the
    // object's own R the result is G * P * R.
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) r = p->LocalRotation() * r;
    return r;
}

using testsupport::ExpectSameRotation;

TEST(ZRotationTest, TurnsAtItsSpeedAboutItsOwnOrTheWorldsZAxis) {
    struct Case {
        const char* name;
        bool isSelf;
        glm::vec3 parentTilt;  // degrees
        glm::vec3 ownTilt;
    };
    // Without tilt both axes coincide and the two modes give the same result. Only the tilted
    // cases can tell them apart.
    const Case cases[] = {
        {"own axis, untilted", true, {0, 0, 0}, {0, 0, 0}},
        {"world axis, untilted", false, {0, 0, 0}, {0, 0, 0}},
        {"own axis under a tilted parent", true, {40, 0, 0}, {0, 30, 0}},
        {"world axis under a tilted parent", false, {40, 0, 0}, {0, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        GameObject& parent = engine.GetScene().CreateObject("Parent");
        parent.SetLocalRotation(Transform::FromEuler(c.parentTilt));
        GameObject& ring = engine.GetScene().CreateObject("Ring", &parent);
        ring.SetLocalRotation(Transform::FromEuler(c.ownTilt));
        // Taken before any frame runs, since the spinner changes the local rotation from then on.
        const glm::quat startLocal = ring.LocalRotation();
        const glm::quat startWorld = WorldRotation(ring);
        auto& spinner = ring.AddComponent<game::ZRotation>();
        spinner.rotationSpeed = 90.0f;
        spinner.isSelf = c.isSelf;

        for (int frame = 0; frame < 25; ++frame) engine.RunFrame();  // 0.5 s at 50 frames a second: 45 degrees
        const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
        // The side of the product picks the axis: a turn on the right acts in the object's own
        // frame, a turn on the left in the world's. The own-axis case can therefore compare local
        // rotations and ignore the parent.
        if (c.isSelf)
            ExpectSameRotation(ring.LocalRotation(), startLocal * turn);
        else
            ExpectSameRotation(WorldRotation(ring), turn * startWorld);
    }
}

TEST(ZRotationTest, ANegativeSpeedTurnsBackAndZeroHoldsStill) {
    platform::Engine engine(testsupport::HeadlessOptions(50.0));
    GameObject& ring = engine.GetScene().CreateObject("Ring");
    auto& spinner = ring.AddComponent<game::ZRotation>();
    spinner.rotationSpeed = -90.0f;
    spinner.isSelf = true;
    // 50 frames are one second, so -90 degrees a second ends at -90, which reads back as 270.
    for (int frame = 0; frame < 50; ++frame) engine.RunFrame();
    EXPECT_NEAR(Transform::ToEuler(ring.LocalRotation()).z, 270.0f, 1e-2f);  // angles read back in 0..360
    // The speed is changed on the running component, and the angle already reached has to stay
    // rather than fall back to the start.
    spinner.rotationSpeed = 0.0f;
    for (int frame = 0; frame < 10; ++frame) engine.RunFrame();
    EXPECT_NEAR(Transform::ToEuler(ring.LocalRotation()).z, 270.0f, 1e-2f);  // angles read back in 0..360
}

}  // namespace
