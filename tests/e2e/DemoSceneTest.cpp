/*
 * Tests the demo scene in two ways. The fixture builds an engine inside the test, loads the scene
 * and steps it with short scripts, so a test can look at objects, sounds and rendered pixels
 * between scripts. The program tests run the game as a separate process and see only its exit
 * code, its output and the picture it saves. Script positions are in a 1080 x 1920 space, while
 * captured pictures are 540 x 960, so a script point halves to give its pixel.
 */
#include <gtest/gtest.h>

#include "e2e/RunGame.h"

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/automation/EngineCommands.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/data/AssetLibrary.h"
#include "demo/DemoComponents.h"
#include "demo/DemoPad.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace {

// The demo scene as the program runs it headless, stepped by a script.
class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        platform::Engine::Options options;
        options.assetsDir = SF_ASSETS_DIR;
        engine = std::make_unique<platform::Engine>(options);
        // The component types must be known before the scene that uses them is loaded. The load is
        // checked with EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
        examples::RegisterDemoComponents(engine->Registry());
        EXPECT_TRUE(engine->LoadSceneNow("demo"));
    }

    // Every call parses its text and starts a new runner on the same engine, so the scene, a held
    // pointer and a playing sound carry over from one call to the next.
    void Play(const std::string& script) {
        std::vector<platform::ScriptRunner::Command> commands;
        std::string error;
        platform::ScriptCommands known;
        platform::RegisterEngineCommands(known);
        ASSERT_TRUE(platform::ScriptRunner::Parse(known, script, "demo.txt", commands, error)) << error;
        platform::ScriptRunner runner(*engine, known, std::move(commands), "demo.txt", {540, 960});
        // The runner acts before each frame, and the loop leaves as soon as it has finished, so no
        // extra frame is run after the last command. The bound keeps a script that never ends from
        // hanging the test.
        for (int i = 0; i < 2000; ++i) {
            runner.BeforeFrame();
            if (runner.Finished()) break;
            engine->RunFrame();
        }
        ASSERT_FALSE(runner.Failed()) << runner.Error();
    }

    std::array<int, 3> Pixel(const std::vector<uint8_t>& rgb, int x, int y, int width = 540) {
        // Three bytes a pixel, row by row from the top: (10, 500) starts at (500 * 540 + 10) * 3 =
        // 810030.
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
};

// A tolerance of 6 still tells the states apart: the idle and the lit pad differ by 78, 22 and 39
// in their three channels.
void ExpectColor(const std::array<int, 3>& got, const std::array<int, 3>& want, const char* where) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 6) << where << " channel " << c;
}

TEST_F(DemoSceneTest, ButtonClickPlaysTheChimeForItsLengthInGameTime) {
    platform::GameObject* button = engine->GetScene().Find("Canvas/PlayButton");
    ASSERT_NE(button, nullptr);
    platform::AudioSource* source = button->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsPlaying());
    Play("click PlayButton\nexpect-log demo sound\n");
    EXPECT_TRUE(source->IsPlaying());
    // The chime lasts 0.4 s: 24 frames at 60 fps from the frame it started in.
    Play("wait 0.3\n");
    EXPECT_TRUE(source->IsPlaying());
    // The waits add up to 18 + 6 = 24 frames, and one more frame takes the sound past its end.
    Play("wait 0.1\nframes 1\n");
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(DemoSceneTest, DraggingTheStarOntoThePadLightsIt) {
    platform::GameObject* pad = engine->GetScene().Find("Pad");
    ASSERT_NE(pad, nullptr);
    // The log line is expected before the release, so the pad has to light while the star is still
    // held over it.
    Play("press 540 1420\nmove 540 1000\nframes 2\nmove 540 700\nframes 2\nexpect-log pad lit\nrelease 540 700\nframes 1\n");
    EXPECT_TRUE(pad->GetComponent<examples::DemoPad>()->Lit());
    const glm::vec3 star = engine->GetScene().Find("Star")->Position();
    EXPECT_NEAR(star.x, 0.0f, 1e-4f);
    // Script y runs down from the top with 100 pixels a unit and the origin at 960, so 700 becomes
    // (960 - 700) / 100 = 2.6.
    EXPECT_NEAR(star.y, 2.6f, 1e-4f);  // it followed the pointer to the pad's centre
    Play("press 540 700\nmove 540 1500\nframes 3\nrelease 540 1500\nframes 1\nexpect-log pad dark\n");
    EXPECT_FALSE(pad->GetComponent<examples::DemoPad>()->Lit());
}

TEST_F(DemoSceneTest, OffScreenPictureShowsTheSceneAtKnownPoints) {
    engine->RunFrame();
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(engine->GetRenderer().Capture({540, 960}, rgb));
    ASSERT_EQ(rgb.size(), 540u * 960u * 3u);
    ExpectColor(Pixel(rgb, 10, 500), {0xF6, 0xF1, 0xE7}, "background");
    ExpectColor(Pixel(rgb, 270, 690), {0xFF, 0xC8, 0x3D}, "star body");
    ExpectColor(Pixel(rgb, 200, 300), {0xC9, 0xC2, 0xB6}, "idle pad");
    ExpectColor(Pixel(rgb, 200, 860), {0xFF, 0x7A, 0x59}, "button");

    // The star stays held at picture point (270, 350). The pad is sampled to the left of it and
    // above, at the same point as when idle, so the star does not cover the sample.
    Play("press 540 1420\nmove 540 700\nframes 2\n");
    ASSERT_TRUE(engine->GetRenderer().Capture({540, 960}, rgb));
    ExpectColor(Pixel(rgb, 200, 300), {0x7B, 0xD8, 0x8F}, "lit pad");
}

using testsupport::RunGame;
using testsupport::RunResult;

TEST(DemoProgramTest, ScriptsPassFailAndScreenshotAtTheRequestedSize) {
    testsupport::TempDir dir("demo-run");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / name) << text;
        return (dir.Path() / name).string();
    };
    const std::string common = "--headless --scene demo --data-dir " + dir.Str();

    const RunResult good = RunGame(common + " --script " + write("good.txt", "click PlayButton\nexpect-log demo sound\n"));
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("demo sound\n"), std::string::npos);

    const std::string missing = write("missing.txt", "frames 2\nexpect-log pad lit\n");
    const RunResult failed = RunGame(common + " --script " + missing);
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_NE(failed.output.find(missing + ":2: expected the log line \"pad lit\""), std::string::npos) << failed.output;

    const std::string bad = write("bad.txt", "frames 2\n\nfly away\n");
    const RunResult rejected = RunGame(common + " --script " + bad);
    EXPECT_EQ(rejected.exitCode, 3);
    EXPECT_NE(rejected.output.find(bad + ":3: unknown command \"fly\""), std::string::npos) << rejected.output;

    const std::string shot = (dir.Path() / "shot.png").string();
    const RunResult pictured = RunGame(common + " --frames 2 --size 300x500 --screenshot " + shot);
    EXPECT_EQ(pictured.exitCode, 0) << pictured.output;
    std::ifstream png(shot, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each, so the width is at byte 16 and the height at 20, both big-endian. 300 is stored as 0,
    // 0, 1, 44: 256 + 44. A file shorter than 24 bytes fails the check on the stream.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    ASSERT_TRUE(png.good());
    const auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 300);  // PNG IHDR width
    EXPECT_EQ(be32(20), 500);  // and height
}

TEST(DemoProgramTest, WindowWithoutADisplaySuggestsHeadless) {
    const RunResult run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(SF_BINARY) +
                                  " --scene demo --frames 1 --data-dir /nonexistent-sf-dir");
    EXPECT_EQ(run.exitCode, 2);
    // The comparison covers the whole output, so the data folder, which does not exist either,
    // must not be mentioned.
    EXPECT_EQ(run.output, "No display to open a window on; add --headless to run without one.\n");
}

}  // namespace
