/*
 * Tests the game's script commands at two levels. The parse test needs no engine and checks
 * argument counts and ranges with their messages. The fixture builds a small level and its Run
 * method parses a script, then steps a runner and the engine frame by frame. Pointer events are
 * written to a journal by a component in the scene, and dump lines are gathered in output, so
 * tests can compare what a script did as well as the error it returned.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "automation/AutomationBridge.h"
#include "automation/GameCommands.h"
#include "board/FrameView3Character.h"
#include "board/PickupView.h"
#include "board/PointView.h"
#include "core/Controller.h"
#include "core/LevelController.h"
#include "levels/LevelView1.h"
#include "platform/EngineFixture.h"
#include "platform/automation/EngineCommands.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

using platform::GameObject;
using platform::ScriptRunner;
using Journal = std::vector<std::string>;

namespace {

// Also used for failures while running, where error is the text that Run must return.
struct ParseCase {
    const char* script;
    const char* error;  // "" when it parses
};

TEST(GameCommandsParse, DragAndTapCheckTheirFrameAndPoint) {
    platform::ScriptCommands known;
    platform::RegisterEngineCommands(known);
    game::RegisterGameCommands(known);
    const ParseCase cases[] = {
        {"frames 3\ndrag Boy 1 2\ntap 2 3\ndump\n", ""},
        {"drag Boy 3 1\n", "s.txt:1: the story frame must be 1 or 2, not \"3\""},
        {"drag Boy 1 0\n", "s.txt:1: the drop point must be 1, 2 or 3, not \"0\""},
        {"drag Boy 1\n", "s.txt:1: drag takes 3 arguments"},
        {"tap 1 4\n", "s.txt:1: the drop point must be 1, 2 or 3, not \"4\""},
        {"tap one 1\n", "s.txt:1: the story frame must be 1 or 2, not \"one\""},
        {"tap 1 1 1\n", "s.txt:1: tap takes 2 arguments"},
    };
    for (const ParseCase& c : cases) {
        std::vector<ScriptRunner::Command> commands;
        std::string error;
        // Parse must return true exactly when no error is expected, and the message is then
        // compared in full.
        EXPECT_EQ(ScriptRunner::Parse(known, c.script, "s.txt", commands, error), std::string(c.error).empty()) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

// Where the pointer goes down, moves and comes up, in reference-screen pixels.
struct Follower : platform::Component {
    // Must be set before the first frame, since OnUpdate writes through it without a null check.
    Journal* journal = nullptr;
    void OnUpdate() override {
        const auto& input = GetEngine().GetInput();
        const glm::vec2 p = input.PointerPosition();
        // The cast drops the fraction, so 740.9 would be written as 740.
        const std::string at = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        // Two separate checks, so a press and a release seen in the same frame give two entries,
        // with the press first.
        if (input.PointerPressedThisFrame()) journal->push_back("down " + at);
        if (input.PointerReleasedThisFrame()) journal->push_back("up " + at);
    }
};

// A running level with one tray piece, "Boy", and drop point 1 of story frame 1, seen by the
// default camera (100 px a world unit, the world origin at the reference screen's centre).
class GameCommandsRun : public ::testing::Test {
protected:
    GameCommandsRun() {
        platform::RegisterEngineCommands(known);
        game::RegisterGameCommands(known);
        platform::Scene& scene = engine.GetScene();
        scene.CreateObject("Camera").AddComponent<platform::Camera>();
        scene.CreateObject("f").AddComponent<Follower>().journal = &journal;
        root = &scene.CreateObject("Controller");
        auto& levels = root->AddComponent<game::LevelController>();
        auto& controller = root->AddComponent<game::Controller>();
        controller.levelController = levels.Self<game::LevelController>();
        // The registration is static and outlives a single test, so it is emptied before this
        // controller goes in.
        game::Controller::self.Clear();
        game::Controller::self.Register(controller);
        // The bridge has an object of its own, so a test can disable it and leave the controllers
        // and the level running.
        bridge = &scene.CreateObject("Automation").AddComponent<game::AutomationBridge>();

        GameObject& level = scene.CreateObject("Level1(Clone)");
        auto& script = level.AddComponent<game::LevelView1>();
        GameObject& frame = scene.CreateObject("Frame1", &level);
        // Only frame1 is filled in. Story frame 2 stays empty, which is what the "tap 2 1" failure
        // relies on.
        script.frame1 = frame.AddComponent<platform::SpriteRenderer>().Self<platform::SpriteRenderer>();
        frame.AddComponent<game::FrameView3Character>();
        GameObject& point = scene.CreateObject("1", &frame);
        point.AddComponent<game::PointView>();
        // With the screen centre at 540,960 and y pointing down, (2, 3) lands at 540 + 200, 960 -
        // 300 = 740,660. The piece at (0, -8) lands at 540,1760.
        point.SetPosition({2.0f, 3.0f, 0.0f});
        GameObject& piece = scene.CreateObject("Boy", &level);
        piece.AddComponent<game::PickupView>();
        piece.SetPosition({0.0f, -8.0f, 0.0f});
        levels.currenLevelGO = level.Self();
    }
    // This body runs before the members are destroyed, so the static registration is dropped while
    // the engine still exists.
    ~GameCommandsRun() override { game::Controller::self.Clear(); }

    // Parse errors and run errors come back through the same string, and an empty string means
    // neither occurred. Each call makes a new runner, but the scene, journal and output carry over
    // from one call to the next.
    std::string Run(const std::string& text) {
        std::vector<ScriptRunner::Command> commands;
        std::string error;
        if (!ScriptRunner::Parse(known, text, "t.txt", commands, error)) return error;
        ScriptRunner runner(engine, known, std::move(commands), "t.txt", {54, 96});
        runner.SetOutput([this](const std::string& line) { output.push_back(line); });
        // The limit of 200 frames keeps a script that never finishes from hanging the test.
        for (int i = 0; i < 200 && !runner.Finished(); ++i) {
            // The runner acts before the engine's frame, so input it injects can be seen in that
            // same frame. Finished is asked again because this step may end the script, and then
            // no further frame is run.
            runner.BeforeFrame();
            if (!runner.Finished()) engine.RunFrame();
        }
        return runner.Error();
    }

    platform::ScriptCommands known;
    platform::Engine engine{testsupport::HeadlessOptions()};
    Journal journal;
    Journal output;
    GameObject* root = nullptr;
    game::AutomationBridge* bridge = nullptr;
};

TEST_F(GameCommandsRun, DragGoesFromThePieceToTheDropPointAndTapPressesOnThePoint) {
    EXPECT_EQ(Run("drag Boy 1 1\ntap 1 1\n"), "");
    // The drag ends and the tap begins at the same place, because both commands resolve the same
    // drop point.
    EXPECT_EQ(journal, (Journal{"down 540,1760", "up 740,660", "down 740,660", "up 740,660"}));
}

TEST_F(GameCommandsRun, MissingPiecesPointsAndBridgeFailWithTheLine) {
    const ParseCase cases[] = {
        {"frames 1\ndrag Girl 1 1\n", "t.txt:2: the tray has no piece \"Girl\""},
        {"drag Boy 1 2\n", "t.txt:1: story frame 1 has no drop point \"2\""},
        {"tap 2 1\n", "t.txt:1: story frame 2 has no drop point \"1\""},
    };
    // The second case names a piece that exists but a point that does not, so both ends of a drag
    // must be found before the pointer goes down.
    for (const ParseCase& c : cases) EXPECT_EQ(Run(c.script), c.error) << c.script;
    EXPECT_TRUE(journal.empty()) << "nothing is pressed when a target is missing";

    // Without an active bridge the board is out of reach.
    bridge->SetEnabled(false);
    // The level is still in the scene, yet the message is the same as when there is none.
    EXPECT_EQ(Run("tap 1 1\n"), "t.txt:1: no level is running");
    EXPECT_EQ(Run("drag Boy 1 1\n"), "t.txt:1: no level is running");
}

TEST_F(GameCommandsRun, DumpHasThePageAlwaysAndTheBoardThroughTheBridge) {
    EXPECT_EQ(Run("dump\n"), "");
    bridge->SetEnabled(false);
    EXPECT_EQ(Run("dump\n"), "");
    // One line from each run, in order: the first with the bridge, the second without it.
    ASSERT_EQ(output.size(), 2u);
    const nlohmann::json withBridge = nlohmann::json::parse(output[0]);
    const nlohmann::json without = nlohmann::json::parse(output[1]);
    EXPECT_EQ(withBridge["page"], "");
    // The level object is called "Level1(Clone)", so the suffix is dropped here too.
    EXPECT_EQ(withBridge["level"]["name"], "Level1");
    EXPECT_TRUE(withBridge.contains("sounds"));
    EXPECT_TRUE(withBridge.contains("frame"));
    EXPECT_EQ(without["page"], "");
    EXPECT_FALSE(without.contains("level"));
    EXPECT_FALSE(without.contains("sounds"));
    EXPECT_TRUE(without.contains("settings"));
}

}  // namespace
