// The storyframes program: the game in a window, or headless on a stepped clock for tests and
// automation scripts.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "automation/GameCommands.h"
#include "automation/LevelCheck.h"
#include "levels/LevelSolutions.h"
#include "core/CONSTANT.h"
#include "core/GameComponents.h"
#include "services/HouseAdNetwork.h"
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
#include "platform/log/Printable.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/Application.h"
#include "platform/services/DesktopShare.h"
#include "platform/services/CurlHttpProbe.h"
#include "platform/services/DesktopAppSdk.h"
#include "smoke/SmokeComponents.h"
#include "platform/storage/DataDir.h"
#include "platform/storage/DataDirLock.h"
#include "platform/time/LaunchClock.h"
#include "Version.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/services/FetchHttpProbe.h"
#endif

namespace {

namespace fs = std::filesystem;

// The folder of the running program, "" when unknown. /proc/self/exe holds also when the program
// was started by its bare name through PATH, as a menu entry starts it.
fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec && std::string_view(argv0).find('/') != std::string_view::npos) program = fs::canonical(argv0, ec);
    return ec ? fs::path() : program.parent_path();
}

// Where the content is looked for without --assets, in order: an `assets` folder beside the program
// (a build folder, an unpacked copy), then the installed place, found from the program's own folder
// so that a package unpacked under any root works (/usr/games -> /usr/share/games/storyframes).
std::vector<fs::path> ContentPlaces(const fs::path& programFolder) {
    if (programFolder.empty()) return {};
    return {programFolder / "assets", (programFolder / SF_INSTALLED_ASSETS).lexically_normal()};
}

bool IsContentFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "scenes", ec);
}

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 16384;

bool ParseSize(const std::string& text, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < kSmallestSide || h < kSmallestSide || w > kLargestSide || h > kLargestSide) return false;
    out = {w, h};
    return true;
}

// A number option's check: the whole text a finite number (a whole one when `whole`) from `min`
// to `max`. CLI11's own range checks let NaN through and print the limits of a double.
CLI::Validator NumberFrom(double min, double max, bool whole, const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const char* end = text.data() + text.size();
            double value = 0;
            bool read = false;
            if (whole) {
                long number = 0;
                const auto [ptr, ec] = std::from_chars(text.data(), end, number);
                read = ec == std::errc() && ptr == end;
                value = static_cast<double>(number);
            } else {
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                read = ec == std::errc() && ptr == end;
            }
            if (read && std::isfinite(value) && value >= min && value <= max) return "";
            return "takes " + what + ", not \"" + platform::Printable(text) + "\"";
        },
        "", "");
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

// Holds the log lines of the content's loading. When the start then fails because of the
// content, they say why the program stopped and go to stderr; otherwise to stdout as usual.
class LoadingLog {
public:
    LoadingLog() { platform::Log::SetStdout(false); }
    ~LoadingLog() { Release(false); }
    LoadingLog(const LoadingLog&) = delete;
    LoadingLog& operator=(const LoadingLog&) = delete;

    void Release(bool failed) {
        if (released_) return;
        released_ = true;
        platform::Log::SetStdout(true);
        for (const platform::Log::Entry& entry : capture_.Entries()) {
            std::ostream& out = failed || entry.error ? std::cerr : std::cout;
            out << (entry.error ? "error: " : "") << entry.text << '\n';
        }
        std::cout.flush();
    }

    // Failed start: the held lines go to stderr; returns the exit code.
    int Fail() {
        Release(true);
        return 1;
    }

private:
    platform::LogCapture capture_;
    bool released_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const auto mainStarted = std::chrono::steady_clock::now();
    const platform::Identity identity = GameIdentity();
    CLI::App app{identity.title};
    bool headless = false;
    std::string dataDir, cacheDir, assetsDir, logFile, sceneName, scriptFile, screenshotFile, sizeText, platformName = "desktop";
    double fps = 60.0;
    bool reportStart = false;
    Limits limits;
    app.add_flag("--headless", headless, "Run without a window, on a stepped clock, as fast as the machine allows");
    app.add_option("--data-dir", dataDir, "Folder of the stored settings");
    app.add_option("--cache-dir", cacheDir, "Folder of the pictures kept between runs to start faster");
    app.add_option("--assets", assetsDir, "Folder of the game's content");
    app.add_option("--fps", fps, "Frames per second (the stepped clock's rate headless)")
        ->check(NumberFrom(1.0, 1000.0, false, "a number of frames per second from 1 to 1000"));
    app.add_option("--frames", limits.frames, "Stop after this many frames")
        ->check(NumberFrom(0.0, HUGE_VAL, true, "a whole number of frames, 0 or more"));
    app.add_option("--seconds", limits.seconds, "Stop after this much game time")
        ->check(NumberFrom(0.0, HUGE_VAL, false, "a number of seconds, 0 or more"));
    app.add_option("--script", scriptFile, "Play this automation script (see docs/automation.md)");
    app.add_option("--screenshot", screenshotFile, "Write a PNG of the last frame");
    app.add_option("--log", logFile, "Also write the log to this file");
    app.add_option("--size", sizeText, "Window or screenshot size in pixels, WxH (default 540x960)");
    app.add_option("--platform", platformName, "Platform to behave as: desktop, android or ios");
    app.add_option("--scene", sceneName, "Scene to start (default: the first of the build list)");
    app.add_flag("--report-start", reportStart, "Print how long the first presented frame took (for measurements)");
    std::vector<std::string> checkLevels;
    std::string checkJson;
    CLI::Option* checkOption =
        app.add_option("--check-levels", checkLevels,
                       "Play every level (or the ones named, by number or name) through all its moves and report; headless")
            ->expected(0, CLI::detail::expected_max_vector_size)
            ->excludes(app.get_option("--script"));
    app.add_option("--json", checkJson, "With --check-levels: also write the report as JSON to this file")->needs(checkOption);
    std::string checkSolutions;
    std::string writeSolutions;
    app.add_option("--solutions", checkSolutions,
                   "With --check-levels: fail when this solutions file no longer matches what the check finds")
        ->needs(checkOption);
    app.add_option("--write-solutions", writeSolutions,
                   "With --check-levels: write the checked levels' solutions (next moves, dead ends) into this file")
        ->needs(checkOption);
    // A bad option is one line, like every other error of the program.
    app.failure_message([](const CLI::App*, const CLI::Error& e) { return std::string(e.what()) + " (see --help)\n"; });
    const std::string versionLine = identity.title + " " SF_VERSION " (commit " SF_COMMIT ")";
    app.set_version_flag("--version", versionLine, "Print the version and the commit it was built from");
    CLI11_PARSE(app, argc, argv);

    // The level check plays headless, and on a store of its own in memory: the player's saves stay as they are.
    const bool checking = checkOption->count() > 0;
    if (checking) {
        // Given alone, the option holds one empty value: every level.
        std::erase(checkLevels, std::string());
        headless = true;
    }
    glm::ivec2 size{540, 960};
    if (!sizeText.empty() && !ParseSize(sizeText, size)) {
        std::cerr << "--size takes WxH, each side from " << kSmallestSide << " to " << kLargestSide
                  << " pixels, such as 540x960, not \"" << platform::Printable(sizeText) << "\"\n";
        return 2;
    }
    platform::RuntimePlatform runtimePlatform = platform::RuntimePlatform::Desktop;
    if (!platform::Application::ParsePlatform(platformName, runtimePlatform)) {
        std::cerr << "--platform takes desktop, android or ios, not \"" << platformName << "\"\n";
        return 2;
    }
#ifdef __EMSCRIPTEN__
    // The content preloaded with the page, and the folder web/pre.js keeps in the browser's storage.
    if (assetsDir.empty()) assetsDir = "/assets";
    if (dataDir.empty()) dataDir = "/data";
    reportStart = true;  // the page times its start by this line
#endif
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
        std::string text, error;
        if (!platform::ScriptRunner::ReadFile(scriptFile, text, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        if (!platform::ScriptRunner::Parse(scriptCommands, text, scriptFile, commands, error)) {
            std::cerr << error << "\n";
            return 3;
        }
    }

    if (!logFile.empty()) platform::Log::SetFile(logFile);
    // Every log starts by naming the build. Headless, stdout carries a script's output, so the line
    // goes to the log file only.
    if (headless) platform::Log::SetStdout(false);
    platform::Log::Line(versionLine);
    platform::Log::SetStdout(true);

    const fs::path programFolder = ProgramFolder(argv[0]);
    if (assetsDir.empty()) {
        const std::vector<fs::path> places = ContentPlaces(programFolder);
        const auto found = std::find_if(places.begin(), places.end(), IsContentFolder);
        if (found == places.end()) {
            std::cerr << "Cannot find the game's content";
            for (size_t i = 0; i < places.size(); ++i) std::cerr << (i == 0 ? " in " : " or ") << places[i].string();
            std::cerr << "; name its folder with --assets\n";
            return 1;
        }
        assetsDir = found->string();
    }
    platform::Engine::Options options;
    options.assetsDir = assetsDir;
    options.identity = identity;
    options.outside.ads = std::make_shared<game::HouseAdNetwork>();
    options.outside.share = std::make_shared<platform::DesktopShare>(backend, identity);
    // A content folder without its own manifest (the source tree) is checked against the build's.
    options.outside.appSdk =
        platform::DesktopAppSdk::ForContent(options.assetsDir, programFolder / "content" / "manifest.json");
#ifdef __EMSCRIPTEN__
    options.outside.http = std::make_shared<platform::FetchHttpProbe>();
#else
    options.outside.http = std::make_shared<platform::CurlHttpProbe>();
#endif
    options.dataDir = checking ? std::string() : platform::ResolveDataDir(dataDir, identity, backend->GetDesktop());
    options.outside.games = std::make_shared<game::DesktopGamesService>(options.dataDir);
#ifndef __EMSCRIPTEN__
    // The page has no lasting disk of its own for them; there every start rasterizes.
    options.cacheDir = platform::ResolveCacheDir(cacheDir, "STORYFRAMES_CACHE_DIR", "storyframes");
#endif
    options.frameStep = 1.0 / fps;
    options.realClock = !headless;
    options.backend = backend;

    // One copy of the game a data folder: two would overwrite each other's saves. Held to the end.
    platform::DataDirLock dataLock;
    if (std::string message; dataLock.Acquire(options.dataDir, message) == platform::DataDirLock::Result::InUse) {
        std::cerr << message << "\n";
        return 1;
    } else if (!message.empty()) {
        platform::Log::Line(message);
    }
    platform::Engine engine(options);
    game::CONSTANT::LoadBuildSettings(std::filesystem::path(options.assetsDir) / game::CONSTANT::BUILD_SETTINGS_FILE);
    // The check finds the solutions itself; play looks its hints and dead ends up in them.
    if (!checking) game::LevelSolutions::LoadWhenAsked(std::filesystem::path(options.assetsDir) / game::LevelSolutions::kFile);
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

    std::optional<LoadingLog> loading(std::in_place);
    if (!engine.Assets().LoadTemplates()) return loading->Fail();
    if (checking) {
        loading.reset();
        engine.SetScreenPixels(size);
        platform::Log::SetStdout(false);  // the game's own lines would bury the table
        const int code = game::RunLevelCheck(engine, scriptCommands, {checkLevels, checkJson, checkSolutions, writeSolutions},
                                             std::cout, std::cerr);
        engine.Quit();
        return code;
    }
    if (sceneName.empty()) {
        const auto& scenes = engine.Assets().BuildScenes();
        if (scenes.empty()) {
            loading->Release(true);
            std::cerr << "No scenes in " << options.assetsDir << "/scenes/build.json\n";
            return 1;
        }
        sceneName = scenes.front();
    }
    if (!engine.LoadSceneNow(sceneName)) return loading->Fail();
    loading.reset();

    const glm::ivec2 pictureSize = window ? window->PixelSize() : size;
    engine.SetScreenPixels(pictureSize);
    std::optional<platform::ScriptRunner> script;
    if (!scriptFile.empty()) script.emplace(engine, scriptCommands, std::move(commands), scriptFile, pictureSize);
    // A headless run with nothing to stop it would spin for ever.
    if (headless && !script && limits.frames < 0 && limits.seconds < 0) limits.seconds = 10.0;

    int exitCode = 0;
    // One frame; false when the run is over.
    auto step = [&] {
        if (engine.QuitRequested() || limits.Reached(engine)) return false;
        if (script) {
            script->BeforeFrame();
            if (script->Failed()) {
                std::cerr << script->Error() << "\n";
                exitCode = 3;
                return false;
            }
            if (script->Finished() && (headless || engine.QuitRequested())) return false;
        }
        if (window) window->PumpEvents();
        if (engine.QuitRequested()) return false;
        engine.RunFrame();
        return true;
    };
    auto finish = [&] {
        engine.Quit();
        if (!screenshotFile.empty()) {
            platform::Renderer& renderer = engine.GetRenderer();
            const glm::ivec2 shotSize = window ? window->PixelSize() : size;
            std::string error;
            if (!renderer.SavePng(renderer.BuildFrame(), shotSize, screenshotFile, error)) {
                std::cerr << "Could not write the screenshot " << screenshotFile << ": " << error << "\n";
                if (exitCode == 0) exitCode = 1;
            }
        }
        return exitCode;
    };
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame each time it draws, so the page never blocks. The call
    // does not return, and main's locals live on for the loop.
    static std::function<void()> browserFrame;
    browserFrame = [&] {
        if (step()) return;
        emscripten_cancel_main_loop();
        emscripten_force_exit(finish());  // the page says the game has ended
    };
    emscripten_set_main_loop([] { browserFrame(); }, 0, 1);
#endif
    auto nextFrame = std::chrono::steady_clock::now();
    while (step()) {
        // The frame that ends the run is not followed by a paced wait: quitting is at once.
        if (!window || engine.QuitRequested() || limits.Reached(engine)) continue;
        // Pace to the target rate ourselves: an unchanged frame is not presented, so vsync does
        // not hold the loop back then.
        const int rate = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
        nextFrame += std::chrono::microseconds(1'000'000 / rate);
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = now;
    }
    return finish();
}
