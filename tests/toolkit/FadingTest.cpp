/*
 * Checks the alpha that a Fading component logs once a frame, which falls from 1 (covered) to 0
 * (clear) at fadeSpeed units a second. The fixture writes three scenes, Start builds an engine on
 * them, and Alphas turns the captured log lines back into numbers. BeginFade changes the direction
 * and a scene load sets it back to clearing, so the order of those calls and the frames between
 * them decides each expected value.
 */
#include "toolkit/Fading.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "toolkit/ToolkitComponents.h"

namespace {

namespace fs = std::filesystem;

// Scenes with one fade: "game" as the component comes, "slow" at half a unit a second.
class FadingTest : public ::testing::Test {
protected:
    FadingTest() {
        fs::create_directories(temp.Path() / "scenes");
        std::ofstream(temp.Path() / "scenes/build.json") << R"({"scenes": ["game", "slow", "empty"]})";
        std::ofstream(temp.Path() / "scenes/game.json") << R"({"objects": [{"name": "Fade", "components": [{"type": "Fading"}]}]})";
        std::ofstream(temp.Path() / "scenes/slow.json")
            << R"({"objects": [{"name": "Fade", "components": [{"type": "Fading", "fadeSpeed": 0.5}]}]})";
        std::ofstream(temp.Path() / "scenes/empty.json") << R"({"objects": []})";
    }

    // Replaces any engine from an earlier case, so each case starts from fresh state. Component
    // types are registered here because the scene files name them.
    void Start(double fps) {
        platform::Engine::Options options = testsupport::HeadlessOptions(fps);
        options.assetsDir = temp.Str();
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterToolkitComponents(engine->Registry());
    }

    // The alpha logged by each frame, read back as numbers; also checks each line is one.
    static std::vector<float> Alphas(const platform::LogCapture& log) {
        std::vector<float> alphas;
        for (const auto& entry : log.Entries()) {
            size_t used = 0;
            // stof stops at the first character that is not part of a number and reports how far
            // it got; comparing that with the length catches trailing text.
            alphas.push_back(std::stof(entry.text, &used));
            EXPECT_EQ(used, entry.text.size()) << entry.text;
        }
        return alphas;
    }

    testsupport::CleanStatics statics;
    testsupport::TempDir temp{"fading"};
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(FadingTest, AfterASceneLoadItClearsAtItsSpeedAndThenLogsZeroEveryFrame) {
    struct Case {
        const char* scene;
        double fps;
        int clearOnFrame;  // the first frame whose summed time reaches 1 ÷ speed
    };
    // The clearing time is 1 / speed: 1 / 0.8 = 1.25 s, which is 75 frames at 60 fps. At 50 fps it
    // is 62.5, so frame 62 still shows 0.008 and frame 63 is the first at 0.
    const Case cases[] = {
        {"game", 60.0, 75},  // 1.25 s
        {"game", 50.0, 63},  // 1.25 s falls inside frame 63
        {"game", 80.0, 100},
        {"slow", 50.0, 100},  // 2 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.fps) + " fps");
        Start(c.fps);
        ASSERT_TRUE(engine->LoadSceneNow(c.scene));
        // Must match the speed in slow.json and, for "game", the component's default.
        const float speed = std::string(c.scene) == "slow" ? 0.5f : 0.8f;
        // Starts after the load, so it holds the lines of the frames run below and entry 0 belongs
        // to frame 1.
        platform::LogCapture log;
        const int frames = c.clearOnFrame + 5;
        engine->RunFrames(frames);

        const std::vector<float> alphas = Alphas(log);
        ASSERT_EQ(static_cast<int>(alphas.size()), frames);  // one line a frame
        for (int frame = 1; frame < c.clearOnFrame; ++frame) {
            const float expected = 1.0f - speed * static_cast<float>(frame / c.fps);
            EXPECT_NEAR(alphas[frame - 1], expected, 1e-5f) << "frame " << frame;
            EXPECT_GT(alphas[frame - 1], 0.0f) << "frame " << frame;
        }
        // Compares the text, so a tiny remainder or a negative value would fail; the five extra
        // frames show that it stays at 0.
        for (int frame = c.clearOnFrame; frame <= frames; ++frame)
            EXPECT_EQ(log.Entries()[frame - 1].text, "0") << "frame " << frame;
    }
}

TEST_F(FadingTest, BeginFadeTurnsItTowardsCoveredUntilASceneLoadTurnsItBack) {
    Start(50.0);
    platform::GameObject& fader = engine->GetScene().CreateObject("Fader");
    // Without this the load of "empty" further down would remove the fader.
    engine->GetScene().KeepAcrossLoads(fader);
    game::Fading& fading = fader.AddComponent<game::Fading>();
    fading.fadeSpeed = 2.0f;

    platform::LogCapture log;
    // At speed 2 and 50 fps a frame moves alpha by 0.04, so 20 frames take it from 1 to 0.2.
    engine->RunFrames(20);  // 0.4 s clearing: 0.2 left
    EXPECT_NEAR(Alphas(log).back(), 0.2f, 1e-5f);

    EXPECT_FLOAT_EQ(fading.BeginFade(+1), 2.0f);
    // Empties the log so that indexes count from the turn: entry 9 is 0.2 + 10 × 0.04 = 0.6, and
    // entry 19 is the first at 1.
    log.Clear();
    engine->RunFrames(30);  // 0.4 s to covered, then it stays there
    std::vector<float> alphas = Alphas(log);
    ASSERT_EQ(alphas.size(), 30u);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_NEAR(alphas[9], 0.6f, 1e-5f);
    EXPECT_EQ(log.Entries()[19].text, "1");
    EXPECT_EQ(log.Entries()[29].text, "1");

    ASSERT_TRUE(engine->LoadSceneNow("empty"));  // the fader is kept; the load turns it
    log.Clear();
    engine->RunFrames(5);
    alphas = Alphas(log);
    ASSERT_EQ(alphas.size(), 5u);
    // Five frames down from 1 take off 0.2; the single frame after the next BeginFade continues to
    // 0.76.
    EXPECT_NEAR(alphas.back(), 0.8f, 1e-5f);

    EXPECT_FLOAT_EQ(fading.BeginFade(-1), 2.0f);  // already clearing: no change
    log.Clear();
    engine->RunFrame();
    EXPECT_NEAR(Alphas(log).back(), 0.76f, 1e-5f);
}

}  // namespace
