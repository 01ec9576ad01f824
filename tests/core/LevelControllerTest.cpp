/*
 * Checks how LevelController turns the stored level number into a spawned level and how a win
 * moves that number on. The fixture builds level templates in memory and a turned spawn point, and
 * StartScene stands for one load of the game scene: it replaces the controllers' object, whose
 * start-up reads LEVELS_KEY. Tests therefore store the number first, call StartScene, spawn,
 * report an outcome and read the settings again. A number stored by a win takes effect at the next
 * StartScene. The log is compared as exact text in several cases, so the wording of messages is
 * part of what is checked.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/LevelController.h"
#include "core/LevelProgress.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"

namespace {

using game::Controller;
using game::LevelController;
using platform::GameObject;
using testsupport::HeadlessOptions;

// Stands in for a level script: registers its level's title and finish picture when enabled.
class TitleStandIn : public platform::Component {
public:
    std::string title;
    platform::AssetPath finish;
    // Runs while the level is being spawned, with the template's values already in place. The
    // guard covers objects enabled when no controller is registered, such as templates built
    // before StartScene.
    void OnEnable() override {
        if (!Controller::self || !Controller::self->levelController) return;
        Controller::self->levelController->gameTitletxt = title;
        Controller::self->levelController->currentLevelFinishImage = finish;
    }
    static void Fields(platform::FieldList<TitleStandIn>& f) {
        f.Add("title", &TitleStandIn::title).Add("finish", &TitleStandIn::finish);
    }
};

class LevelControllerTest : public ::testing::Test {
protected:
    // Component types are registered before the tests build any object. The turns of 15 and 30
    // degrees give the spawn point a world turn of 45, so a level that inherited it would be
    // noticed.
    LevelControllerTest() {
        game::RegisterAllComponents(engine.Registry());
        engine.Registry().Register<TitleStandIn>("TitleStandIn");
        // The spawn point sits under a moved, turned parent, and is turned itself.
        GameObject& board = scene.CreateObject("Board");
        board.SetPosition({1.0f, 2.0f, 0.0f});
        board.SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
        GameObject& point = scene.CreateObject("SpawnPoint", &board);
        point.SetLocalPosition({0.0f, -3.0f, 0.0f});
        point.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        spawnPoint = point.Self();
    }

    // Templates "Level1".."LevelN", each with a script that registers "Title i" and "art/finish<i>.svg".
    void MakeLevels(int count) {
        for (int i = 1; i <= count; ++i) {
            // The templates live outside the scene and are owned by the templates vector; levels
            // holds references to them. Level n ends up at index n - 1.
            auto level = std::make_unique<GameObject>(engine, "Level" + std::to_string(i));
            auto& script = level->AddComponent<TitleStandIn>();
            script.title = "Title " + std::to_string(i);
            script.finish.path = "art/finish" + std::to_string(i) + ".svg";
            level->MarkAsTemplate();
            levels.push_back(platform::TemplateRef{level->Self()});
            templates.push_back(std::move(level));
        }
    }

    // The controllers' object of a freshly loaded game scene; the previous one is removed first.
    LevelController& StartScene() {
        // The old object has to go first, so that just one Controller is registered at a time, as
        // after a real scene load.
        if (controllers) scene.DestroyImmediate(*controllers);
        GameObject& object = scene.CreateObject("Controllers");
        controllers = object.Self();
        Controller& registry = object.AddComponent<Controller>();
        // Start-up runs inside this call, as the object is active: currentLevel is already set
        // when StartScene returns, without a frame. The templates and the spawn point are filled
        // in afterwards and are first needed by SpawnLevel.
        LevelController& level = object.AddComponent<LevelController>();
        registry.levelController = level.Self<LevelController>();
        // A copy, so a test may clear or change the controller's list and the next StartScene
        // still gets the full one.
        level.levels = levels;
        level.levelSpawnPoint = spawnPoint;
        return level;
    }

    // The names of the level instances under the spawn point, oldest first.
    std::vector<std::string> Spawned() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < spawnPoint->ChildCount(); ++i) names.push_back(spawnPoint->Child(i).Name());
        return names;
    }
    void ClearSpawned() {
        while (spawnPoint->ChildCount() > 0) scene.DestroyImmediate(spawnPoint->Child(0));
        engine.RunFrame();  // frees what was removed
    }

    int Stored() const { return settings.GetInt("LEVELS_KEY"); }

    platform::LogCapture log;
    testsupport::CleanStatics statics;
    platform::Engine engine{HeadlessOptions()};
    platform::Scene& scene = engine.GetScene();
    platform::Settings& settings = engine.GetSettings();
    // Declared after the engine and so destroyed before it, since the templates are objects built
    // on that engine.
    std::vector<std::unique_ptr<GameObject>> templates;
    std::vector<platform::TemplateRef> levels;
    platform::Ref<GameObject> spawnPoint;
    platform::Ref<GameObject> controllers;
};

TEST_F(LevelControllerTest, FirstStartStoresLevelOneAndSpawnsItAtTheSpawnPoint) {
    MakeLevels(3);
    ASSERT_FALSE(settings.HasKey("LEVELS_KEY"));
    LevelController& level = StartScene();
    EXPECT_EQ(level.currentLevel, 1);
    EXPECT_EQ(Stored(), 1);

    level.SpawnLevel();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"1"});
    ASSERT_EQ(Spawned(), std::vector<std::string>{"Level1(Clone)"});
    GameObject& instance = spawnPoint->Child(0);
    EXPECT_EQ(level.currenLevelGO.Get(), &instance);
    EXPECT_EQ(instance.Parent(), spawnPoint.Get());
    const glm::vec3 at = instance.Position() - spawnPoint->Position();
    EXPECT_NEAR(glm::length(at), 0.0f, 1e-5f);
    // World rotation none, although the spawn point and its parent are turned.
    const glm::quat turn = instance.Rotation();
    // w is compared without its sign because q and -q are the same turn. No turn gives 1, while an
    // inherited 45 degrees would give cos(22.5°), about 0.924.
    EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-5f);
}

TEST_F(LevelControllerTest, StoredNumberPicksTheLevelAndAWinStoresTheNextOne) {
    MakeLevels(13);
    struct Case {
        int stored;
        const char* spawned;
        int storedAfterWin;
    };
    // 3 is what a level button stores after level 10 was reached: the number is the level to play.
    // Below 1 plays level 1, so the win leads to level 2 rather than to the stored number + 1.
    const Case cases[] = {{1, "Level1(Clone)", 2},  {4, "Level4(Clone)", 5},  {13, "Level13(Clone)", 14},
                          {3, "Level3(Clone)", 4},  {0, "Level1(Clone)", 2},  {-5, "Level1(Clone)", 2},
                          {INT_MIN, "Level1(Clone)", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Has to come before StartScene, which reads the number once. Stored 4 spawns Level4 and a
        // win stores 5; stored 0 spawns Level1 and a win stores 2.
        settings.SetInt("LEVELS_KEY", c.stored);
        LevelController& level = StartScene();
        // currentLevel keeps the raw number, even one below 1. The correction to level 1 happens
        // when spawning and when storing a win.
        EXPECT_EQ(level.currentLevel, c.stored);
        level.SpawnLevel();
        EXPECT_EQ(Spawned(), std::vector<std::string>{c.spawned});
        EXPECT_TRUE(log.Contains(std::to_string(c.stored)));
        level.OnLevelFinish(true);
        EXPECT_TRUE(level.IsLevelSuccess());
        EXPECT_EQ(Stored(), c.storedAfterWin);
        // The new number waits for the next scene load.
        EXPECT_EQ(level.currentLevel, c.stored);
        ClearSpawned();
        log.Clear();
    }
}

TEST_F(LevelControllerTest, PastTheLastLevelARandomLevelIsPlayedAndTheNumberKeepsGrowing) {
    MakeLevels(13);
    std::set<std::string> all;
    for (int i = 1; i <= 13; ++i) all.insert("Level" + std::to_string(i) + "(Clone)");

    settings.SetInt("LEVELS_KEY", 13);
    StartScene().SpawnLevel();
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Level13(Clone)"});
    Controller::self->levelController->OnLevelFinish(true);
    EXPECT_EQ(Stored(), 14);

    // The value stored by the previous win is the input of the next round: 14 is played and 15
    // stored, then 15 is played and 16 stored. Which level appears is random, so the name is
    // checked against the full set.
    for (int expectedAfterWin : {15, 16}) {
        ClearSpawned();
        LevelController& level = StartScene();
        level.SpawnLevel();
        ASSERT_EQ(Spawned().size(), 1u);
        EXPECT_TRUE(all.count(Spawned()[0])) << Spawned()[0];
        // The number logged is the stored one, 14 and then 15, and not the number of the level
        // drawn.
        EXPECT_EQ(log.Texts().back(), std::to_string(expectedAfterWin - 1));
        level.OnLevelFinish(true);
        EXPECT_EQ(Stored(), expectedAfterWin);
    }
}

TEST_F(LevelControllerTest, EverySpawnPastTheLastLevelDrawsAgainOverAllLevels) {
    MakeLevels(3);
    settings.SetInt("LEVELS_KEY", 40);
    LevelController& level = StartScene();
    // A fixed seed keeps the draws the same from run to run, so whether 60 draws reach all three
    // levels does not depend on luck.
    level.SeedRandom(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        level.SpawnLevel();
        seen.insert(level.currenLevelGO->Name());
    }
    // SpawnLevel does not remove the level before it: 60 calls leave 60 children under the spawn
    // point.
    EXPECT_EQ(Spawned().size(), 60u);
    EXPECT_EQ(seen, (std::set<std::string>{"Level1(Clone)", "Level2(Clone)", "Level3(Clone)"}));
}

TEST_F(LevelControllerTest, SpawningRegistersTheLevelsTitleAndFinishPictureAtOnce) {
    MakeLevels(2);
    settings.SetInt("LEVELS_KEY", 2);
    LevelController& level = StartScene();
    EXPECT_EQ(level.gameTitletxt, "");
    level.SpawnLevel();
    // Within the spawn call, before any frame has run.
    EXPECT_EQ(engine.GetTime().FrameCount(), 0u);
    EXPECT_EQ(level.gameTitletxt, "Title 2");
    EXPECT_EQ(level.currentLevelFinishImage.path, "art/finish2.svg");

    level.GameTitle("Make it Work");
    // GameTitle replaces the title alone; the finish picture registered by the level stays.
    EXPECT_EQ(level.gameTitletxt, "Make it Work");
    EXPECT_EQ(level.currentLevelFinishImage.path, "art/finish2.svg");
}

TEST_F(LevelControllerTest, DebugLevelDecidesTheNumberStoredOnAWinButNotTheLevelSpawned) {
    MakeLevels(13);
    settings.SetInt("LEVELS_KEY", 2);
    LevelController& level = StartScene();
    EXPECT_EQ(level.GetCurrentLevelIndex(), 2);
    level.debugLevel = 5;
    EXPECT_EQ(level.GetCurrentLevelIndex(), 5);
    level.SpawnLevel();
    // The level spawned still follows the stored 2. The win stores debugLevel + 1 = 6, and
    // LevelFinished computes the same 6 again, so here a second call does not move the number on.
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Level2(Clone)"});
    level.OnLevelFinish(true);
    EXPECT_EQ(Stored(), 6);
    level.LevelFinished();
    EXPECT_EQ(Stored(), 6);
}

TEST_F(LevelControllerTest, OutcomeAndBoundOperations) {
    MakeLevels(1);
    settings.SetInt("LEVELS_KEY", 7);
    LevelController& level = StartScene();

    // A failure leaves the number alone, and LevelFinished after it does as well, because it
    // depends on the last outcome.
    level.OnLevelFinish(false);
    EXPECT_FALSE(level.IsLevelSuccess());
    EXPECT_EQ(Stored(), 7);
    level.LevelFinished();
    EXPECT_EQ(Stored(), 7);

    // Without a debug level each unlock counts on from the stored value: 7 becomes 8 and then 9.
    // SetCurrentLevel goes back to 7, the number read at start-up.
    level.OnLevelFinish(true);
    EXPECT_EQ(Stored(), 8);
    level.LevelFinished();  // each call unlocks once more
    EXPECT_EQ(Stored(), 9);

    level.SetCurrentLevel();  // writes back the number this scene started with
    EXPECT_EQ(Stored(), 7);

    // The same operations bound in scene data arrive as named messages.
    controllers->SendMessage("LevelFinished");
    EXPECT_EQ(Stored(), 8);
    controllers->SendMessage("SetCurrentLevel");
    EXPECT_EQ(Stored(), 7);
    // Wrapped in std::string because a bare literal would travel as a character pointer, which is
    // a different type to the receiver.
    controllers->SendMessage("GameTitle", std::string("Prison Escape"));
    EXPECT_EQ(level.gameTitletxt, "Prison Escape");
    log.Clear();
    // A payload of the wrong type keeps the old title and logs one line.
    controllers->SendMessage("GameTitle", 12);
    EXPECT_EQ(level.gameTitletxt, "Prison Escape");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"LevelController: GameTitle needs a text"});
    log.Clear();
    controllers->SendMessage("OnUIEnable");  // meant for others: ignored
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Stored(), 7);
}

TEST_F(LevelControllerTest, UnlockingAtTheTopOfTheIntRangeDoesNotWrap) {
    settings.SetInt("LEVELS_KEY", INT_MAX);
    LevelController& level = StartScene();
    // INT_MAX + 1 would overflow a signed int, which is undefined, so the number stays at the top
    // of the range.
    level.OnLevelFinish(true);
    EXPECT_EQ(Stored(), INT_MAX);
}

TEST_F(LevelControllerTest, WithoutAStoredNumberSpawnDoesNothing) {
    MakeLevels(1);
    // Never created, so the stored number was never written.
    GameObject& object = scene.CreateObject("Dormant");
    // Switched off before the component is added, so start-up does not run and LEVELS_KEY stays
    // unwritten. SpawnLevel then returns before its first log line.
    object.SetActive(false);
    LevelController& level = object.AddComponent<LevelController>();
    level.levels = levels;
    level.levelSpawnPoint = spawnPoint;
    level.SpawnLevel();
    EXPECT_FALSE(settings.HasKey("LEVELS_KEY"));
    EXPECT_TRUE(Spawned().empty());
    EXPECT_FALSE(level.currenLevelGO);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LevelControllerTest, BrokenSceneDataOrStoredNumberIsLoggedAndSurvived) {
    MakeLevels(2);
    struct Case {
        const char* what;
        int stored;
        bool noLevels;
        bool emptySecondTemplate;
        bool noSpawnPoint;
        std::vector<std::string> logged;
        std::vector<std::string> spawned;
    };
    // The number is logged ahead of the checks, so it comes first in each expected list. Only the
    // two rows below 1 go on to spawn, with level 1 in place of the stored number.
    const Case cases[] = {
        {"no level templates", 1, true, false, false,
         {"1", "LevelController: no level templates are set; nothing to spawn"}, {}},
        {"empty template", 2, false, true, false,
         {"2", "LevelController: level 2 has no template; nothing to spawn"}, {}},
        {"no spawn point", 1, false, false, true,
         {"1", "LevelController: no level spawn point is set; level 1 is not spawned"}, {}},
        {"stored 0", 0, false, false, false,
         {"0", "LevelController: stored level 0 is below 1; playing level 1"}, {"Level1(Clone)"}},
        {"stored lowest int", INT_MIN, false, false, false,
         {std::to_string(INT_MIN), "LevelController: stored level " + std::to_string(INT_MIN) + " is below 1; playing level 1"},
         {"Level1(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.SetInt("LEVELS_KEY", c.stored);
        LevelController& level = StartScene();
        // The scene data is broken after StartScene, which would otherwise fill these fields
        // again. Index 1 holds level 2, the level that row stores.
        if (c.noLevels) level.levels.clear();
        if (c.emptySecondTemplate) level.levels[1] = platform::TemplateRef{};
        if (c.noSpawnPoint) level.levelSpawnPoint.Reset();
        log.Clear();
        level.SpawnLevel();
        EXPECT_EQ(log.Texts(), c.logged);
        EXPECT_EQ(Spawned(), c.spawned);
        EXPECT_EQ(static_cast<bool>(level.currenLevelGO), !c.spawned.empty());
        ClearSpawned();
    }
}

TEST_F(LevelControllerTest, ARemovedSpawnPointReadsAsMissing) {
    MakeLevels(1);
    LevelController& level = StartScene();
    // Removing the parent takes the spawn point with it, and the controller's reference then reads
    // as empty. The fixture's own reference is gone too, so Spawned() cannot be used from here on.
    scene.DestroyImmediate(*scene.Find("Board"));
    engine.RunFrame();
    log.Clear();
    level.SpawnLevel();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"1", "LevelController: no level spawn point is set; level 1 is not spawned"}));
    EXPECT_FALSE(level.currenLevelGO);
}

// The level won is the one played, whichever way it was reached: the stored level, a level chosen
// again from the selection, a random one past the last level. A failure or a spawn that did not
// happen marks nothing.
TEST_F(LevelControllerTest, AWinMarksTheLevelPlayedAsSolved) {
    MakeLevels(13);
    const auto solved = [this](int n) { return game::LevelProgress::IsSolved(settings, n); };

    settings.SetInt("LEVELS_KEY", 1);
    LevelController& first = StartScene();
    // A win with nothing spawned has no played level to mark. The scene still plays level 1
    // afterwards, because its number was read at start-up.
    first.OnLevelFinish(true);  // nothing spawned yet
    EXPECT_EQ(settings.GetInt("SOLVED_LEVELS"), 0);
    first.SpawnLevel();
    first.OnLevelFinish(false);
    EXPECT_FALSE(solved(1));
    first.OnLevelFinish(true);
    EXPECT_TRUE(solved(1));
    ClearSpawned();

    // Chosen again after level 10 was reached: level 3 is marked, nothing else.
    settings.SetInt("LEVELS_KEY", 3);
    LevelController& replay = StartScene();
    replay.SpawnLevel();
    EXPECT_EQ(replay.PlayedLevel(), 3);
    replay.OnLevelFinish(true);
    // Bit 0 is level 1 from the first part and bit 2 is level 3. Level 2 stays unmarked although 3
    // is stored, because SOLVED_LEVELS already exists and the start does not derive it again.
    EXPECT_EQ(settings.GetInt("SOLVED_LEVELS"), 0b101);
    ClearSpawned();

    settings.SetInt("LEVELS_KEY", 20);
    LevelController& random = StartScene();
    random.SeedRandom(3);
    random.SpawnLevel();
    const std::string name = random.currenLevelGO->Name();
    const int drawn = random.PlayedLevel();
    EXPECT_EQ(name, "Level" + std::to_string(drawn) + "(Clone)");
    random.OnLevelFinish(true);
    EXPECT_TRUE(solved(drawn));
    // Level 20 would have a bit of its own, so this shows that the mark goes to the level drawn,
    // from 1 to 13, while the stored number still grows from 20 to 21.
    EXPECT_FALSE(solved(20));
    EXPECT_EQ(Stored(), 21);
}

TEST_F(LevelControllerTest, AFreshInstallStartsOnLevelOneWithNothingSolved) {
    MakeLevels(13);
    StartScene();
    EXPECT_EQ(Stored(), 1);
    // The fallback -1 shows that the start wrote a real 0 and did not leave the key out.
    EXPECT_EQ(settings.GetInt("SOLVED_LEVELS", -1), 0);
}

TEST_F(LevelControllerTest, AnOldInstallsLevelNumberMarksTheLevelsBelowItSolvedAtStart) {
    MakeLevels(13);
    settings.SetInt("LEVELS_KEY", 4);
    StartScene();
    EXPECT_EQ(settings.GetInt("SOLVED_LEVELS"), 0b111);
    EXPECT_EQ(Stored(), 4);
    // A later start leaves a win's mark alone.
    game::LevelProgress::MarkSolved(settings, 9);
    StartScene();
    // Level 9 is bit 8, added to the 0b111 from the first start. The second start finds the key
    // and keeps both parts.
    EXPECT_EQ(settings.GetInt("SOLVED_LEVELS"), 0b100000111);
}

}  // namespace
