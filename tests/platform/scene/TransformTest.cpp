#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using platform::GameObject;
using platform::Transform;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                           << b.y << "," << b.z;
}

TEST(TransformTest, EulerTurnsZThenXThenY) {
    // 90 about z takes x to y; then 90 about x takes y to z; then 90 about y takes z to x.
    ExpectNear(Transform::FromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(Transform::FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1});
    ExpectNear(Transform::FromEuler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    for (const glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 0, 270), glm::vec3(45, 300, 5), glm::vec3(0, 0, 0)})
        ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e);
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    GameObject& parent = engine.GetScene().CreateObject("parent");
    GameObject& child = engine.GetScene().CreateObject("child", &parent);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), {2, 2, 1});
    ExpectNear(child.EulerAngles(), {0, 0, 90});
    child.SetPosition({10, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
    child.SetRotation(Transform::FromEuler({0, 0, 0}));
    ExpectNear(child.LocalEulerAngles(), {0, 0, 270});
}

}  // namespace
