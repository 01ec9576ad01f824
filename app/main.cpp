// The storyframes program: runs the game's scene loop. Windowed play arrives with the renderer;
// today every run is headless and steps a deterministic clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/smoke/SmokeComponents.h"
#include "platform/storage/DataDir.h"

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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Story Frames"};
    bool headless = false;
    std::string dataDir;
    std::string assetsDir;
    std::string logFile;
    std::string sceneName;
    double fps = 60.0;
    long frames = -1;
    double seconds = -1.0;
    app.add_flag("--headless", headless, "Run without a window, on a stepped clock");
    app.add_option("--data-dir", dataDir, "Folder of the stored settings");
    app.add_option("--assets", assetsDir, "Folder of the game's content");
    app.add_option("--fps", fps, "Frames per second of the stepped clock")->check(CLI::Range(1.0, 1000.0));
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
    app.add_option("--log", logFile, "Also write the log to this file");
    app.add_option("--scene", sceneName, "Scene to start (default: the first of the build list)");
    CLI11_PARSE(app, argc, argv);

    if (!logFile.empty()) platform::Log::SetFile(logFile);
    platform::Engine::Options options;
    options.assetsDir = assetsDir.empty() ? DefaultAssetsDir(argv[0]) : assetsDir;
    options.dataDir = platform::ResolveDataDir(dataDir);
    options.frameStep = 1.0 / fps;

    platform::Engine engine(options);
    platform::RegisterSmokeComponents(engine.Registry());
    if (!engine.Assets().LoadTemplates()) return 1;
    if (sceneName.empty()) {
        const auto& scenes = engine.Assets().BuildScenes();
        if (scenes.empty()) {
            std::fprintf(stderr, "No scenes in %s/scenes/build.json\n", options.assetsDir.c_str());
            return 1;
        }
        sceneName = scenes.front();
    }
    if (!engine.LoadSceneNow(sceneName)) return 1;

    // Without a limit a headless run would never end: default to ten seconds of game time.
    if (frames < 0 && seconds < 0) seconds = 10.0;
    if (frames >= 0) engine.RunFrames(static_cast<int>(frames));
    if (seconds >= 0) engine.RunFor(seconds);
    engine.Quit();
    return 0;
}
