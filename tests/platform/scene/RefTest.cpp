#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

using platform::GameObject;
using platform::Ref;

namespace {

// Going through an empty handle stops the program with a message naming the handle type, in
// every build, rather than touching freed or null memory.
TEST(RefDeathTest, GoingThroughAnEmptyHandleAbortsWithAClearMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* message = "an empty handle was dereferenced .*Ref<.*GameObject";
    EXPECT_DEATH(
        {
            Ref<GameObject> never;
            never->Name();
        },
        message);
    EXPECT_DEATH(
        {
            platform::Engine engine{testsupport::HeadlessOptions()};
            GameObject& object = engine.GetScene().CreateObject("gone");
            Ref<GameObject> ref = object.Self();
            engine.GetScene().DestroyImmediate(object);
            (*ref).SetActive(true);
        },
        message);
}

TEST(RefTest, LiveHandleGoesThroughToItsTarget) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    GameObject& object = engine.GetScene().CreateObject("here");
    Ref<GameObject> ref = object.Self();
    EXPECT_EQ(&*ref, &object);
    EXPECT_EQ(ref->Name(), "here");
}

}  // namespace
