// The storyframes program: the game in a window, or headless on a stepped clock for tests and
// automation scripts.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "automation/GameCommands.h"
#include "core/CONSTANT.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/FrameDrawer.h"
#include "platform/automation/EngineCommands.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/data/AssetLibrary.h"
#include "demo/DemoComponents.h"
#include "services/DesktopGamesService.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/Application.h"
#include "platform/services/DesktopShare.h"
#include "smoke/SmokeComponents.h"
#include "platform/storage/DataDir.h"
#include "platform/time/LaunchClock.h"

namespace {

std::string DefaultAssetsDir(const char* argv0) {
    // Next to an installed binary first, then the source tree it was built from.
    std::error_code ec;
    const auto exe = std::filesystem::canonical(argv0, ec);
    if (!ec) {
        const auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside / "scenes", ec)) return beside.string();
    }
    return SF_ASSETS_DIR;
}

bool ParseSize(const std::string& text, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    out = {w, h};
    return true;
}

// The names the player's system knows the game by; the data folder is
// ~/.local/share/Kestrova/StoryFrames on Linux unless --data-dir or the variable says otherwise.
platform::Identity GameIdentity() { return {"Story Frames", "Kestrova", "StoryFrames", "STORYFRAMES_DATA_DIR"}; }

// The window's part of the engine's frame: it shows the frame that has just run.
class WindowDrawer final : public platform::FrameDrawer {
public:
    WindowDrawer(platform::Window& window, std::function<void()> firstPresented)
        : window_(window), firstPresented_(std::move(firstPresented)) {}
    void Draw(platform::Engine& engine) override {
        engine.SetScreenPixels(window_.PixelSize());  // what a screenshot taken this frame must match
        if (window_.Present(engine.GetRenderer().BuildFrame()) && window_.PresentedFrames() == 1 && firstPresented_)
            firstPresented_();
    }

private:
    platform::Window& window_;
    std::function<void()> firstPresented_;
};

struct Limits {
    long frames = -1;
    double seconds = -1.0;
    bool Reached(const platform::Engine& engine) const {
        const auto& time = engine.GetTime();
        if (frames >= 0 && time.FrameCount() >= static_cast<uint64_t>(frames)) return true;
        return seconds >= 0 && time.TimeSinceStart() + platform::Time::kEpsilon >= seconds;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const auto mainStarted = std::chrono::steady_clock::now();
    const platform::Identity identity = GameIdentity();
    CLI::App app{identity.title};
    bool headless = false;
    std::string dataDir, assetsDir, logFile, sceneName, scriptFile, screenshotFile, sizeText, platformName = "desktop";
    double fps = 60.0;
    bool reportStart = false;
    Limits limits;
    app.add_flag("--headless", headless, "Run without a window, on a stepped clock, as fast as the machine allows");
    app.add_option("--data-dir", dataDir, "Folder of the stored settings");
    app.add_option("--assets", assetsDir, "Folder of the game's content");
    app.add_option("--fps", fps, "Frames per second (the stepped clock's rate headless)")->check(CLI::Range(1.0, 1000.0));
    app.add_option("--frames", limits.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", limits.seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
    app.add_option("--script", scriptFile, "Play this automation script (see docs/automation.md)");
    app.add_option("--screenshot", screenshotFile, "Write a PNG of the last frame");
    app.add_option("--log", logFile, "Also write the log to this file");
    app.add_option("--size", sizeText, "Window or screenshot size in pixels, WxH (default 540x960)");
    app.add_option("--platform", platformName, "Platform to behave as: desktop, android or ios");
    app.add_option("--scene", sceneName, "Scene to start (default: the first of the build list)");
    app.add_flag("--report-start", reportStart, "Print how long the first presented frame took (for measurements)");
    CLI11_PARSE(app, argc, argv);

    glm::ivec2 size{540, 960};
    if (!sizeText.empty() && !ParseSize(sizeText, size)) {
        std::cerr << "--size takes WxH, such as 540x960, not \"" << sizeText << "\"\n";
        return 2;
    }
    platform::RuntimePlatform runtimePlatform = platform::RuntimePlatform::Desktop;
    if (!platform::Application::ParsePlatform(platformName, runtimePlatform)) {
        std::cerr << "--platform takes desktop, android or ios, not \"" << platformName << "\"\n";
        return 2;
    }
    // The one place that picks the backend: SDL with a window, or SDL off screen.
    const auto backend = std::make_shared<platform::SdlBackend>(headless ? platform::SdlBackend::Kind::Offscreen
                                                                          : platform::SdlBackend::Kind::Windowed);
    if (!headless && !backend->DisplayConfigured()) {
        std::cerr << "No display to open a window on; add --headless to run without one.\n";
        return 2;
    }

    platform::ScriptCommands scriptCommands;
    platform::RegisterEngineCommands(scriptCommands);
    game::RegisterGameCommands(scriptCommands);
    std::vector<platform::ScriptRunner::Command> commands;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile);
        if (!in) {
            std::cerr << "Cannot read the script " << scriptFile << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!platform::ScriptRunner::Parse(scriptCommands, text.str(), scriptFile, commands, error)) {
            std::cerr << error << "\n";
            return 3;
        }
    }

    if (!logFile.empty()) platform::Log::SetFile(logFile);
    platform::Engine::Options options;
    options.assetsDir = assetsDir.empty() ? DefaultAssetsDir(argv[0]) : assetsDir;
    options.identity = identity;
    options.outside.share = std::make_shared<platform::DesktopShare>(backend, identity);
    options.dataDir = platform::ResolveDataDir(dataDir, identity, backend->GetDesktop());
    options.outside.games = std::make_shared<game::DesktopGamesService>(options.dataDir);
    options.frameStep = 1.0 / fps;
    options.realClock = !headless;
    options.backend = backend;

    platform::Engine engine(options);
    game::CONSTANT::LoadBuildSettings(std::filesystem::path(options.assetsDir) / game::CONSTANT::BUILD_SETTINGS_FILE);
    examples::RegisterSmokeComponents(engine.Registry());
    examples::RegisterDemoComponents(engine.Registry());
    game::RegisterAllComponents(engine.Registry());
    engine.GetApplication().SetPlatform(runtimePlatform);
    engine.SetTargetFrameRate(static_cast<int>(fps));

    std::unique_ptr<platform::Window> window;
    if (!headless) {
        std::string error;
        window = backend->OpenWindow(engine, size, error);
        if (!window) {
            // Probing for a display costs a whole video start-up, so it is only asked after a failure.
            if (!backend->DisplayAvailable())
                std::cerr << "No display to open a window on; add --headless to run without one.\n";
            else
                std::cerr << "Cannot open the window: " << error << "\n";
            return 2;
        }
    }

    std::optional<WindowDrawer> drawer;
    if (window) {
        std::function<void()> firstPresented;
        if (reportStart)
            firstPresented = [mainStarted] {
                std::cerr << "first frame presented after " << platform::MillisecondsSinceLaunch(mainStarted) << " ms\n";
            };
        engine.SetDrawer(&drawer.emplace(*window, std::move(firstPresented)));
    }

    if (!engine.Assets().LoadTemplates()) return 1;
    if (sceneName.empty()) {
        const auto& scenes = engine.Assets().BuildScenes();
        if (scenes.empty()) {
            std::cerr << "No scenes in " << options.assetsDir << "/scenes/build.json\n";
            return 1;
        }
        sceneName = scenes.front();
    }
    if (!engine.LoadSceneNow(sceneName)) return 1;

    const glm::ivec2 pictureSize = window ? window->PixelSize() : size;
    engine.SetScreenPixels(pictureSize);
    std::optional<platform::ScriptRunner> script;
    if (!scriptFile.empty()) script.emplace(engine, scriptCommands, std::move(commands), scriptFile, pictureSize);
    // A headless run with nothing to stop it would spin for ever.
    if (headless && !script && limits.frames < 0 && limits.seconds < 0) limits.seconds = 10.0;

    int exitCode = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && !limits.Reached(engine)) {
        if (script) {
            script->BeforeFrame();
            if (script->Failed()) {
                std::cerr << script->Error() << "\n";
                exitCode = 3;
                break;
            }
            if (script->Finished() && (headless || engine.QuitRequested())) break;
        }
        if (window) window->PumpEvents();
        if (engine.QuitRequested()) break;
        engine.RunFrame();
        if (window) {
            // Pace to the target rate ourselves: an unchanged frame is not presented, so vsync
            // does not hold the loop back then.
            const int rate = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
            nextFrame += std::chrono::microseconds(1'000'000 / rate);
            const auto now = std::chrono::steady_clock::now();
            if (nextFrame > now)
                std::this_thread::sleep_until(nextFrame);
            else
                nextFrame = now;
        }
    }
    engine.Quit();
    if (!screenshotFile.empty()) {
        platform::Renderer& renderer = engine.GetRenderer();
        const glm::ivec2 shotSize = window ? window->PixelSize() : size;
        if (!renderer.SavePng(renderer.BuildFrame(), shotSize, screenshotFile) && exitCode == 0) exitCode = 1;
    }
    return exitCode;
}
