#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/EngineFixture.h"
#include "platform/FrameDrawer.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "platform/storage/Settings.h"

namespace fs = std::filesystem;
using platform::Engine;
using platform::GameObject;
using platform::Ref;
using testsupport::AddRecorder;
using Journal = std::vector<std::string>;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anyone reads it.
    std::ofstream(path) << text;
}

TEST(EngineTest, SettingsChangedInAFrameAreOnDiskWhenTheFrameEnds) {
    struct Writer : platform::Component {
        void OnUpdate() override {
            // The count is already 1 during the first frame, so this changes the setting in the
            // third.
            if (GetEngine().GetTime().FrameCount() == 3) GetEngine().GetSettings().SetInt("LEVELS_KEY", 2);
        }
    };
    testsupport::TempDir temp("engine");
    const fs::path dir = temp.Path();
    {
        Engine::Options options;
        options.dataDir = dir.string();
        Engine engine(options);
        engine.GetScene().CreateObject("w").AddComponent<Writer>();
        engine.RunFrames(2);
        EXPECT_FALSE(fs::exists(dir / "settings.json"));
        engine.RunFrame();
        // A second Settings on the same folder reads what is on disk. The engine is still alive
        // here, so the value was written by the end of the frame and not by shutdown. The second
        // object does not become Current() either.
        platform::Settings onDisk(dir.string());
        EXPECT_EQ(onDisk.GetInt("LEVELS_KEY"), 2);
        EXPECT_EQ(platform::Settings::Current(), &engine.GetSettings());
    }
    EXPECT_EQ(platform::Settings::Current(), nullptr);
}

class SceneLoadTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the folder exists before its path is
    // taken here, and the journal outlives the engine.
    SceneLoadTest() : assets(temp.Path()) {
        WriteFile(assets / "scenes/build.json", R"({"scenes": ["first", "second"]})");
        WriteFile(assets / "scenes/first.json", R"({"objects": [{"name": "Old"}, {"name": "Other"}]})");
        WriteFile(assets / "scenes/second.json", R"({"objects": [{"name": "New", "children": [{"name": "Child"}]}]})");
        // The unknown "colour" key is what sets this file apart from the two good ones.
        WriteFile(assets / "scenes/broken.json", R"({"objects": [{"name": "Bad", "colour": 1}]})");
        Engine::Options options;
        options.assetsDir = assets.string();
        engine = std::make_unique<Engine>(options);
    }
    ~SceneLoadTest() override { engine.reset(); }

    testsupport::TempDir temp{"scenes"};
    Journal journal;
    fs::path assets;
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneLoadTest, LoadReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine->LoadSceneNow("first"));
    platform::Scene& scene = engine->GetScene();
    GameObject* old = scene.Find("Old");
    ASSERT_NE(old, nullptr);
    AddRecorder(*old, journal, "old");
    GameObject& keeper = scene.CreateObject("Keeper");
    AddRecorder(keeper, journal, "keeper");
    scene.KeepAcrossLoads(keeper);
    // A Ref can be asked after the load whether its object still exists; the plain pointer could
    // not.
    Ref<GameObject> oldRef = old->Self();
    journal.clear();

    // Index 1 is "second" in the build list. The call only asks for the load: the old objects
    // still get their start and update in this frame before they are removed.
    engine->LoadScene(1);
    engine->RunFrame();
    EXPECT_EQ(engine->ActiveSceneName(), "second");
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(scene.Find("Other"), nullptr);
    EXPECT_NE(scene.Find("New/Child"), nullptr);
    // The address is the same, so the object was kept and not made again.
    EXPECT_EQ(scene.Find("Keeper"), &keeper);
    // The kept object hears the load after the old scene is gone.
    EXPECT_EQ(journal, (Journal{"old.start", "keeper.start", "old.update", "keeper.update", "old.disable",
                                "old.destroy", "keeper.loaded"}));
}

TEST_F(SceneLoadTest, BadLoadsKeepTheCurrentScene) {
    ASSERT_TRUE(engine->LoadSceneNow("first"));
    platform::LogCapture log;
    engine->LoadScene(7);
    EXPECT_TRUE(log.Contains("Scene index 7 is not in the build list"));
    EXPECT_FALSE(engine->LoadSceneNow("missing"));
    EXPECT_TRUE(log.Contains("There is no scene named \"missing\"; the current scene stays"));
    // A file that exists but cannot be read as a scene is refused before anything is removed, so
    // both old objects can still be found.
    EXPECT_FALSE(engine->LoadSceneNow("broken"));
    EXPECT_EQ(engine->ActiveSceneName(), "first");
    EXPECT_NE(engine->GetScene().Find("Old"), nullptr);
    EXPECT_NE(engine->GetScene().Find("Other"), nullptr);
}

// Stands in for a window: notes each frame it draws and whether a given object was still there.
class NotingDrawer : public platform::FrameDrawer {
public:
    Journal* journal = nullptr;
    // Lets a waiter tell whether this frame's drawing had already happened when it woke.
    uint64_t drawn = 0;
    void Draw(Engine& engine) override {
        ++drawn;
        const bool doomed = engine.GetScene().Find("doomed") != nullptr;
        journal->push_back("draw@" + std::to_string(engine.GetTime().FrameCount()) + (doomed ? " with doomed" : ""));
    }
};

TEST(EngineFrameTest, DrawingFollowsUpdatesAndSequencesAndEndOfFrameWaitersSeeItDrawn) {
    struct Stepper : platform::Component {
        Journal* journal = nullptr;
        const NotingDrawer* drawer = nullptr;
        void Note(const std::string& what) {
            journal->push_back(what + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
        }
        void OnUpdate() override {
            Note("update");
            if (GetEngine().GetTime().FrameCount() == 2) {
                // Destroy only marks the object for removal, which is why the drawer still finds
                // it by name later in frame 2.
                if (GameObject* doomed = GetEngine().GetScene().Find("doomed")) GetEngine().GetScene().Destroy(*doomed);
            }
        }
        // Runs for as long as its component does, one round per frame. It is started before the
        // first step, so the first NextFrame wakes in frame 1, after the updates.
        platform::Sequence Frames() {
            for (;;) {
                co_await platform::NextFrame();
                Note("sequence");
                co_await platform::EndOfFrame();
                Note("end of frame, " + std::to_string(drawer->drawn) + " drawn");
            }
        }
    };
    Journal journal;
    NotingDrawer drawer;
    drawer.journal = &journal;
    Engine engine(testsupport::HeadlessOptions());
    engine.SetDrawer(&drawer);
    AddRecorder(engine.GetScene().CreateObject("doomed"), journal, "doomed");
    Stepper& stepper = engine.GetScene().CreateObject("stepper").AddComponent<Stepper>();
    // Both pointers must be set before the first step, because the notes use them without a null
    // check.
    stepper.journal = &journal;
    stepper.drawer = &drawer;
    stepper.StartSequence(stepper.Frames());
    journal.clear();
    engine.RunFrames(2);
    // An object removed during the frame is still drawn in it; removal follows the waiters.
    EXPECT_EQ(journal, (Journal{"doomed.start", "doomed.update", "update@1", "sequence@1", "draw@1 with doomed",
                                "end of frame, 1 drawn@1", "doomed.update", "update@2", "sequence@2",
                                "draw@2 with doomed", "end of frame, 2 drawn@2", "doomed.disable", "doomed.destroy"}));

    // Without a drawer (headless) the frame has no drawing step at all.
    engine.SetDrawer(nullptr);
    journal.clear();
    // The drawn count stays at 2, while the waiters for the end of the frame still wake.
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"update@3", "sequence@3", "end of frame, 2 drawn@3"}));
}

TEST(EngineTest, TimeSumsScaledFrameDeltas) {
    Engine engine(testsupport::HeadlessOptions(50));
    // 25 steps of 0.02 s make 0.5 s.
    engine.RunFrames(25);
    EXPECT_EQ(engine.GetTime().FrameCount(), 25u);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 0.02f);
    engine.GetTime().SetTimeScale(0.5f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 0.01f);
    // RunFor counts scaled time: at 0.01 s a frame it takes about 100 frames, and 0.5 + 0.01 + 1.0
    // gives 1.51. Counting unscaled steps would have stopped at about 1.01.
    engine.RunFor(1.0);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 1.51, 1e-5);
}

}  // namespace
