/*
 * Runs a Billboard component in a headless engine and checks the rotation it gives its object. The
 * expected axes are worked out from the positions of the object and the camera and compared in
 * world space, so a parent's tilt has to be cancelled out by the component. One test moves the
 * camera between frames; the other covers the cases where there is no direction to face and the
 * rotation must stay.
 */
#include "toolkit/Billboard.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using platform::GameObject;
using platform::Transform;

// Compares component by component within 1e-4 and prints both vectors on failure, since the
// combined check by itself would say only that it was false.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                           << b.y << "," << b.z;
}

// Its forward axis points at the camera; its up axis is the world's down direction, made square
// to that.
void ExpectFacing(const GameObject& object, const glm::vec3& camera) {
    const glm::vec3 forward = glm::normalize(camera - object.Position());
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    // Takes away the part of down that lies along forward and rescales the rest. For an object at
    // (3, 4, 0) and a camera at (0, 0, -10) that part is 4/√125, about 0.36. With the camera
    // straight above or below, nothing would be left to normalize, so cases must avoid that.
    const glm::vec3 up = glm::normalize(down - glm::dot(down, forward) * forward);
    ExpectNear(object.Rotation() * glm::vec3(0, 0, 1), forward);
    ExpectNear(object.Rotation() * glm::vec3(0, 1, 0), up);
}

TEST(BillboardTest, FacesTheMainCameraWithItsUpAxisLeaningDown) {
    struct Case {
        const char* name;
        glm::vec3 at;          // the object's world position
        glm::vec3 parentTilt;  // degrees
    };
    const Case cases[] = {
        {"straight in front of the camera", {0, 0, 0}, {0, 0, 0}},
        {"off to one side and above", {3, 4, 0}, {0, 0, 0}},
        {"behind the camera", {1, -2, -20}, {0, 0, 0}},
        {"under a tilted parent", {-2, 1, 5}, {30, 45, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        GameObject& eye = engine.GetScene().CreateObject("Camera");
        eye.SetPosition({0, 0, -10});
        eye.AddComponent<platform::Camera>();
        GameObject& parent = engine.GetScene().CreateObject("Parent");
        parent.SetLocalRotation(Transform::FromEuler(c.parentTilt));
        GameObject& object = engine.GetScene().CreateObject("Sign", &parent);
        // A world position, set after the parent has been tilted, so the object ends up at c.at
        // whatever the parent's rotation.
        object.SetPosition(c.at);
        // An arbitrary start, so that the expected rotation cannot be there before the component
        // has run.
        object.SetLocalRotation(Transform::FromEuler({12, 34, 56}));
        object.AddComponent<game::Billboard>();

        engine.RunFrame();
        ExpectFacing(object, {0, 0, -10});
        eye.SetPosition({6, -3, -8});  // it follows the camera from frame to frame
        engine.RunFrame();
        ExpectFacing(object, {6, -3, -8});
    }
}

TEST(BillboardTest, WithNoWayToFaceTheCameraItKeepsItsRotation) {
    struct Case {
        const char* name;
        bool camera;
        glm::vec3 at;
    };
    const Case cases[] = {
        {"no main camera", false, {1, 2, 3}},
        {"on the camera's own spot", true, {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine(testsupport::HeadlessOptions(50.0));
        // Without this object the scene has no camera at all; with it, the sign sits on the
        // camera's position and the direction between them has zero length.
        if (c.camera) {
            GameObject& eye = engine.GetScene().CreateObject("Camera");
            eye.SetPosition({0, 0, -10});
            eye.AddComponent<platform::Camera>();
        }
        GameObject& object = engine.GetScene().CreateObject("Sign");
        object.SetPosition(c.at);
        const glm::quat start = Transform::FromEuler({12, 34, 56});
        object.SetLocalRotation(start);
        object.AddComponent<game::Billboard>();
        engine.RunFrames(3);
        // Either sign of the dot product means the same rotation. A NaN from normalizing a zero
        // direction would fail this check too.
        EXPECT_NEAR(std::abs(glm::dot(object.LocalRotation(), start)), 1.0f, 1e-6f);
    }
}

}  // namespace
