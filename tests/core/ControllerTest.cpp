/*
 * Exercises the static slot Controller::self and the loading of the core components from JSON. The
 * first test follows the slot as controllers are created, removed and activated; the second adds
 * templates to the asset library, instantiates one and checks that the names in its data became
 * links to live objects, components and templates. Both run on the fixture's headless engine,
 * whose registry must know the game's components before any template naming them is added.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/ImageList.h"
#include "core/LevelController.h"
#include "core/UIController.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using game::Controller;
using platform::GameObject;
using testsupport::HeadlessOptions;

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() { game::RegisterAllComponents(engine.Registry()); }

    // Declared ahead of the engine, so it is constructed first and destroyed last: the engine and
    // its scene live entirely within its lifetime.
    testsupport::CleanStatics statics;

    platform::Engine engine{HeadlessOptions()};
    // Refers into the engine, so it has to stay declared after it.
    platform::Scene& scene = engine.GetScene();
};

TEST_F(ControllerTest, FirstLiveControllerHoldsTheSlotUntilItsObjectIsRemoved) {
    GameObject& first = scene.CreateObject("First");
    Controller& a = first.AddComponent<Controller>();
    EXPECT_EQ(Controller::self.Get(), &a);

    Controller& b = scene.CreateObject("Second").AddComponent<Controller>();
    EXPECT_EQ(Controller::self.Get(), &a);

    // Registration happens on creation: an inactive object's controller waits for activation.
    GameObject& dormant = scene.CreateObject("Dormant");
    // Has to come before AddComponent: on an active object the controller would register at once,
    // while the slot is still held by the first one, and could not show what a later activation
    // does.
    dormant.SetActive(false);
    Controller& c = dormant.AddComponent<Controller>();

    // Destroys the component behind the reference a as well, so a must not be used from here on.
    scene.DestroyImmediate(first);
    engine.RunFrame();
    EXPECT_FALSE(Controller::self);  // a removed controller counts as none; b is not promoted
    dormant.SetActive(true);
    // The slot is empty at this moment, so the controller that is activated now takes it, although
    // b has existed for longer.
    EXPECT_EQ(Controller::self.Get(), &c);
    EXPECT_NE(Controller::self.Get(), &b);
}

TEST_F(ControllerTest, CoreComponentsLoadFromSceneData) {
    platform::LogCapture log;
    // These templates are what the "levels", "characters" and "objects" entries below name. They
    // are added first, so the names can be found when the scene data is loaded.
    for (const char* name : {"Level1", "Level2", "Boy", "Girl", "Ball"})
        ASSERT_TRUE(engine.Assets().AddTemplate({{"name", name}}, std::string(name) + ".json"));
    const auto game = nlohmann::json::parse(R"({"name": "GameScene", "children": [
        {"name": "Controllers", "components": [
            {"type": "Controller", "levelController": "Controllers", "uiController": "Controllers"},
            {"type": "UIController", "confetti": "Confetti"},
            {"type": "LevelController", "levels": ["Level1", "Level2"], "debugLevel": 4,
             "levelSpawnPoint": "SpawnPoint", "characterCollection": "Collections",
             "EnvironmentCollection": "Collections"}]},
        {"name": "Confetti", "components": [{"type": "ParticleEmitter"}]},
        {"name": "SpawnPoint", "position": [0, -1]},
        {"name": "Collections", "components": [
            {"type": "ImageList", "defaultSprite": "", "characters": ["Boy", "Girl"], "objects": ["Ball"]}]}]})");
    // Links in the data are written as object names, and the field's type decides what is fetched:
    // "Controllers" yields a LevelController for one field and a UIController for another, while
    // levelSpawnPoint yields the object itself.
    ASSERT_TRUE(engine.Assets().AddTemplate(game, "GameScene.json"));
    GameObject* root = scene.Instantiate(engine.Assets().FindTemplate("GameScene"));
    ASSERT_NE(root, nullptr);
    // Covers both steps above: neither adding the templates nor instantiating the scene may log
    // anything, such as a name that finds no target.
    EXPECT_TRUE(log.Entries().empty());

    GameObject* controllers = root->Find("Controllers");
    ASSERT_NE(controllers, nullptr);
    ASSERT_TRUE(Controller::self);
    EXPECT_EQ(&Controller::self->Object(), controllers);

    game::LevelController* level = Controller::self->levelController.Get();
    ASSERT_EQ(level, controllers->GetComponent<game::LevelController>());
    ASSERT_NE(Controller::self->uiController.Get(), nullptr);
    EXPECT_EQ(Controller::self->uiController->confetti.Get(), root->Find("Confetti")->GetComponent<platform::ParticleEmitter>());

    ASSERT_EQ(level->levels.size(), 2u);
    EXPECT_EQ(level->levels[1].Name(), "Level2");
    // Kept exactly as written, although the scene lists just two levels: loading does not limit it
    // to the size of the list.
    EXPECT_EQ(level->debugLevel, 4);
    EXPECT_EQ(level->levelSpawnPoint.Get(), root->Find("SpawnPoint"));
    const game::ImageList* collection = level->characterCollection.Get();
    ASSERT_EQ(collection, root->Find("Collections")->GetComponent<game::ImageList>());
    // Two fields may name the same object, and both then point to the one ImageList rather than to
    // copies.
    EXPECT_EQ(level->EnvironmentCollection.Get(), collection);
    ASSERT_EQ(collection->characters.size(), 2u);
    EXPECT_EQ(collection->characters[0].Name(), "Boy");
    EXPECT_EQ(collection->characters[1].Name(), "Girl");
    ASSERT_EQ(collection->objects.size(), 1u);
    EXPECT_EQ(collection->objects[0].Name(), "Ball");
}

}  // namespace
