/*
 * Loads scenes from the loader's test content and checks the objects, the build list and the load
 * counter that result. One path goes through the engine, which replaces the running scene; the
 * other goes through the asset library, which hands back loose root objects and leaves the running
 * scene alone. Log captures are opened before the calls they watch, so a test can demand silence
 * or one exact line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "LoaderFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using loadertest::AllFields;
using loadertest::MakeEngine;
using loadertest::Marker;
using platform::GameObject;

// For unit quaternions the dot product is the cosine of half the angle between them, so equal
// turns give 1 or -1. A rotation of 0 compared with 90 degrees would give about 0.707 and fail.
void ExpectSameRotation(const glm::quat& actual, const glm::vec3& eulerDegrees) {
    // q and -q are the same turn.
    EXPECT_NEAR(std::abs(glm::dot(actual, platform::Transform::FromEuler(eulerDegrees))), 1.0f, 1e-5f);
}

TEST(SceneLoading, LoadsObjectsByNameWithTransformsLayersAndFlags) {
    auto engine = MakeEngine("good");
    platform::LogCapture log;
    ASSERT_TRUE(engine->LoadSceneNow("room"));
    EXPECT_TRUE(log.Entries().empty());

    platform::Scene& scene = engine->GetScene();
    ASSERT_EQ(scene.RootCount(), 3u);
    EXPECT_EQ(scene.Root(0).Name(), "Shelf");
    EXPECT_EQ(scene.Root(1).Name(), "Lamp");
    EXPECT_EQ(scene.Root(2).Name(), "Rug");

    GameObject& shelf = scene.Root(0);
    EXPECT_EQ(shelf.Layer(), 3);
    EXPECT_EQ(shelf.LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));  // two numbers: z is 0
    ExpectSameRotation(shelf.LocalRotation(), {0.0f, 0.0f, 90.0f});  // one number: about z
    EXPECT_EQ(shelf.LocalScale(), glm::vec3(2.0f));                  // one number: uniform
    EXPECT_TRUE(shelf.ActiveInHierarchy());

    GameObject* book = scene.Find("Shelf/Book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Layer(), 0);
    EXPECT_EQ(book->LocalPosition(), glm::vec3(0.0f, 1.0f, 0.5f));
    ExpectSameRotation(book->LocalRotation(), {0.0f, 0.0f, 45.0f});
    EXPECT_EQ(book->LocalScale(), glm::vec3(1.0f, 3.0f, 1.0f));  // two numbers: z stays 1
    EXPECT_TRUE(book->InScene());

    GameObject& lamp = scene.Root(1);
    EXPECT_FALSE(lamp.ActiveSelf());
    EXPECT_FALSE(lamp.ActiveInHierarchy());
    const AllFields* f = lamp.GetComponent<AllFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Enabled());
    // Lamp is inactive and its component disabled, yet its references must be filled in: loading
    // does not depend on either flag.
    EXPECT_EQ(f->target.Get(), book);
    // Rug comes after Lamp in the file.
    EXPECT_EQ(f->marker.Get(), scene.Root(2).GetComponent<Marker>());
    EXPECT_EQ(f->spawn, engine->Assets().FindTemplate("Spark"));

    EXPECT_EQ(scene.Root(2).Layer(), 31);
    EXPECT_TRUE(scene.Root(2).ActiveInHierarchy());
}

TEST(SceneLoading, BuildListKeepsIndicesAndNamesMissingScenes) {
    auto engine = MakeEngine("good");
    platform::LogCapture log;
    // The missing attic stays in the list, so index 1 still means attic and later entries would
    // not shift. The second call returns the same two names without logging again, which is why
    // one entry is expected below.
    EXPECT_EQ(engine->Assets().BuildScenes(), (std::vector<std::string>{"room", "attic"}));
    EXPECT_EQ(engine->Assets().BuildScenes().size(), 2u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "assets/scenes/build.json: scenes[1] \"attic\": there is no scene file assets/scenes/attic.json");
}

TEST(SceneLoading, MissingBuildListIsEmptyWithOneLine) {
    auto engine = MakeEngine("");
    platform::LogCapture log;
    // Asked twice on purpose: the missing file is reported by the first call and not repeated by
    // the second.
    EXPECT_TRUE(engine->Assets().BuildScenes().empty());
    EXPECT_TRUE(engine->Assets().BuildScenes().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "assets/scenes/build.json is missing; the build list is empty");
    // No content at all is not a failure of the template folder.
    EXPECT_TRUE(engine->Assets().LoadTemplates());
    EXPECT_EQ(engine->Assets().TemplateCount(), 0u);
}

TEST(SceneLoading, BuildSceneLeavesTheRunningSceneAlone) {
    auto engine = MakeEngine("good");
    engine->GetScene().CreateObject("Existing");
    // The test owns these roots. They are freed with the vector unless they are moved into a
    // scene.
    std::vector<std::unique_ptr<GameObject>> roots;
    ASSERT_TRUE(engine->Assets().BuildScene("room", roots));
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_FALSE(roots[0]->InScene());
    // The one root is "Existing", so the three built ones were not added beside it or put in its
    // place.
    EXPECT_EQ(engine->GetScene().RootCount(), 1u);
    // References inside the built roots are already in place before they join a scene.
    EXPECT_EQ(roots[1]->GetComponent<AllFields>()->target.Get(), roots[0]->Find("Book"));
}

TEST(SceneLoading, OnlyLoadsThatHappenAreCounted) {
    auto engine = MakeEngine("good");
    EXPECT_EQ(engine->SceneLoads(), 0);
    ASSERT_TRUE(engine->LoadSceneNow("room"));
    // A failed load must leave the counter at 1 as well as keep the room.
    EXPECT_FALSE(engine->LoadSceneNow("cellar"));  // no such scene: the room stays
    EXPECT_EQ(engine->SceneLoads(), 1);
    // LoadScene takes an index into the build list, where 0 is "room", and waits for the end of
    // the frame. Two requests therefore raise the count from 1 to 2, not to 3.
    engine->LoadScene(0);
    engine->LoadScene(0);  // asked twice in one frame: one load at its end
    engine->RunFrame();
    EXPECT_EQ(engine->SceneLoads(), 2);
}

}  // namespace
