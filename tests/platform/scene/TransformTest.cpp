/*
 * Checks the rotation conventions and the parent-child arithmetic of transforms. The rotation
 * tests turn unit axes by a quaternion and look at where they land, which avoids depending on the
 * quaternion's sign. The last test builds a real parent and child in an engine and goes both ways,
 * from local values to world values and back.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using platform::GameObject;
using platform::Transform;

namespace {

// Compares each component with an absolute tolerance of 1e-4 and prints both vectors on failure.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                           << b.y << "," << b.z;
}

TEST(TransformTest, EulerTurnsZThenXThenY) {
    // 90 about z takes x to y; then 90 about x takes y to z; then 90 about y takes z to x.
    ExpectNear(Transform::FromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(Transform::FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1});
    ExpectNear(Transform::FromEuler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    // The round trip compares angles, not rotations, so 270 and 300 must come back as they are and
    // not as -90 and -60.
    for (const glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 0, 270), glm::vec3(45, 300, 5), glm::vec3(0, 0, 0)})
        ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e);
}

TEST(TransformTest, LookRotationAimsForwardAndLeansUpTowardsTheHint) {
    struct Case {
        const char* name;
        glm::vec3 forward;
        glm::vec3 up;
        glm::vec3 expectedUp;  // where the turned +y axis ends up
    };
    // The expected up is the hint with its part along forward removed, then normalised. For
    // "slanting up", (0, 1, 0) less its part (0, 0.5, 0.5) leaves (0, 0.5, -0.5), which normalises
    // to (0, 0.7071, -0.7071).
    const Case cases[] = {
        {"no turn", {0, 0, 1}, {0, 1, 0}, {0, 1, 0}},
        {"back and upside down", {0, 0, -1}, {0, -1, 0}, {0, -1, 0}},
        {"to the side", {1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {"the hint is squared to forward", {0, 0, -5}, {0, -1, 1}, {0, -1, 0}},
        {"slanting up", {0, 1, 1}, {0, 1, 0}, {0, 0.70710678f, -0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::quat q = Transform::LookRotation(c.forward, c.up);
        ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(c.forward));
        ExpectNear(q * glm::vec3(0, 1, 0), c.expectedUp);
    }
}

TEST(TransformTest, LookRotationWithoutAUsableHintOrDirection) {
    // Forward along the hint: still a proper rotation aimed forward.
    for (const glm::vec3 forward : {glm::vec3(0, 3, 0), glm::vec3(0, -1, 0)}) {
        // A hint parallel to forward leaves the roll open, so only unit length, the aim and an up
        // axis at right angles to it are checked.
        const glm::quat q = Transform::LookRotation(forward, {0, 1, 0});
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(forward));
        EXPECT_NEAR(glm::dot(q * glm::vec3(0, 1, 0), glm::normalize(forward)), 0.0f, 1e-5f);
    }
    const glm::quat none = Transform::LookRotation({0, 0, 0}, {0, 1, 0});
    // The absolute value accepts q and -q alike, since both stand for the same rotation, here no
    // turn at all.
    EXPECT_NEAR(std::abs(glm::dot(none, glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    GameObject& parent = engine.GetScene().CreateObject("parent");
    GameObject& child = engine.GetScene().CreateObject("child", &parent);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), {2, 2, 1});
    ExpectNear(child.EulerAngles(), {0, 0, 90});
    child.SetPosition({10, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
    // To have no turn in the world the child must undo its parent's 90 degrees; the local -90 is
    // reported as 270.
    child.SetRotation(Transform::FromEuler({0, 0, 0}));
    ExpectNear(child.LocalEulerAngles(), {0, 0, 270});
}

}  // namespace
