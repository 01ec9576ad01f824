/*
 * Loads one small scene repeatedly and checks that the object carrying DontDestroy survives while
 * later copies of it are removed. The fixture writes the scene files to a temporary folder and
 * starts an engine on them; the tests then load, run frames and count objects by name.
 * DontDestroy::Instance is static, so what one load leaves there decides what happens to the copy
 * from the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/scene/Scene.h"
#include "toolkit/DontDestroy.h"

namespace {

namespace fs = std::filesystem;
using game::DontDestroy;

// A scene whose "Keeper" carries DontDestroy, loaded again and again as the game reloads its scene.
class DontDestroyTest : public ::testing::Test {
protected:
    // The files must exist before the engine loads from them. "game" is the only entry in the
    // build list, which is why LoadScene(0) reloads it.
    DontDestroyTest() {
        fs::create_directories(temp.Path() / "scenes");
        std::ofstream(temp.Path() / "scenes/build.json") << R"({"scenes": ["game"]})";
        std::ofstream(temp.Path() / "scenes/game.json")
            << R"({"objects": [{"name": "Keeper", "components": [{"type": "DontDestroy"}], "children": [{"name": "Overlay"}]},
                               {"name": "Page"}]})";
        platform::Engine::Options options;
        options.assetsDir = temp.Str();
        engine = std::make_unique<platform::Engine>(options);
        engine->Registry().Register<DontDestroy>("DontDestroy");
    }
    ~DontDestroyTest() override { engine.reset(); }

    // Counts children too, which is how "Overlay" is found, and skips empty entries in the object
    // list.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& object : engine->GetScene().AllObjects())
            if (object && object->Name() == name) ++n;
        return n;
    }

    testsupport::CleanStatics statics;
    testsupport::TempDir temp{"dontdestroy"};
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(DontDestroyTest, ReloadsLeaveTheFirstObjectAndOnlyIt) {
    ASSERT_TRUE(engine->LoadSceneNow("game"));
    platform::GameObject* first = engine->GetScene().Find("Keeper");
    ASSERT_NE(first, nullptr);
    // A Ref turns false once its object is gone, so it can be tested after a reload, when a plain
    // pointer might dangle.
    const platform::Ref<platform::GameObject> kept = first->Self();
    const platform::Ref<platform::GameObject> page = engine->GetScene().Find("Page")->Self();
    EXPECT_EQ(DontDestroy::Instance.Get(), first->GetComponent<DontDestroy>());

    for (int load = 2; load <= 3; ++load) {
        SCOPED_TRACE(load);
        engine->LoadScene(0);
        engine->RunFrame();  // the load happens at the end of this frame; its copy of Keeper goes at the end of the next
        EXPECT_EQ(Count("Keeper"), 2);
        engine->RunFrame();
        EXPECT_EQ(Count("Keeper"), 1);
        EXPECT_EQ(Count("Overlay"), 1);
        EXPECT_EQ(Count("Page"), 1);
        EXPECT_TRUE(kept);
        EXPECT_EQ(engine->GetScene().Find("Keeper"), kept.Get());
        EXPECT_EQ(DontDestroy::Instance.Get(), kept->GetComponent<DontDestroy>());
    }
    EXPECT_FALSE(page);  // everything else is built anew by every load
}

TEST_F(DontDestroyTest, AKeptObjectRemovedByTheGameIsReplacedByTheNextLoadsCopy) {
    ASSERT_TRUE(engine->LoadSceneNow("game"));
    engine->GetScene().Destroy(*engine->GetScene().Find("Keeper"));
    engine->RunFrame();
    EXPECT_EQ(Count("Keeper"), 0);
    EXPECT_FALSE(DontDestroy::Instance);  // a removed instance counts as none

    engine->LoadScene(0);
    // The first frame performs the load and the second would remove a rejected copy, so a count of
    // one after both means this copy was accepted.
    engine->RunFrames(2);
    ASSERT_EQ(Count("Keeper"), 1);
    platform::GameObject* second = engine->GetScene().Find("Keeper");
    EXPECT_EQ(DontDestroy::Instance.Get(), second->GetComponent<DontDestroy>());
    const platform::Ref<platform::GameObject> kept = second->Self();
    // A further reload shows that the replacement is now kept just as the first object was.
    engine->LoadScene(0);
    engine->RunFrames(2);
    EXPECT_EQ(Count("Keeper"), 1);
    EXPECT_TRUE(kept);
}

}  // namespace
