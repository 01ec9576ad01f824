// The start-up of the game as a player launches it, phase by phase, headless on the shipped
// content: reading the templates, building the game scene, and the first frame (one engine frame,
// then the picture drawn off screen at 540x960, which lays out the texts and rasterizes the art).
// Every iteration starts from a new engine, made outside the timed part. The first frame is timed
// twice: rasterizing the art (no picture cache), and reading it from a picture cache filled
// before the timing, as a player's later starts do.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "core/CONSTANT.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/Renderer.h"

namespace {

struct Start {
    explicit Start(const std::string& cacheDir = "") {
        game::ResetAllStatics();
        platform::Engine::Options options;
        options.assetsDir = SF_ASSETS_DIR;
        options.cacheDir = cacheDir;
        options.frameStep = 1.0 / 60.0;
        engine = std::make_unique<platform::Engine>(options);
        game::CONSTANT::LoadBuildSettings(std::filesystem::path(options.assetsDir) / game::CONSTANT::BUILD_SETTINGS_FILE);
        game::RegisterAllComponents(engine->Registry());
    }
    ~Start() {
        engine.reset();
        game::ResetAllStatics();
    }
    bool Templates() { return engine->Assets().LoadTemplates(); }
    bool Scene() { return engine->LoadSceneNow("game"); }
    bool FirstFrame() {
        engine->RunFrame();
        return engine->GetRenderer().Capture(engine->GetRenderer().BuildFrame(), {540, 960}, pixels);
    }

    std::unique_ptr<platform::Engine> engine;
    std::vector<uint8_t> pixels;
};

// A picture cache folder of this run's own, removed at exit.
struct PictureCacheFolder {
    PictureCacheFolder()
        : path(std::filesystem::temp_directory_path() / ("storyframes-bench-pictures-" + std::to_string(::getpid()))) {}
    ~PictureCacheFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Times `phase` on a new start brought up to it by `before`; making and ending the start are not timed.
template <typename Before, typename Phase>
void TimePhase(benchmark::State& state, Before before, Phase phase, const char* failure, const std::string& cacheDir = "") {
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<Start>(cacheDir);
        if (!before(*start)) state.SkipWithError("the game did not load");
        state.ResumeTiming();
        if (!phase(*start)) state.SkipWithError(failure);
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}

void BM_LoadTemplates(benchmark::State& state) {
    TimePhase(state, [](Start&) { return true; }, [](Start& s) { return s.Templates(); }, "the templates did not load");
}
BENCHMARK(BM_LoadTemplates)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
    TimePhase(state, [](Start& s) { return s.Templates(); }, [](Start& s) { return s.Scene(); }, "the game scene did not load");
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
    TimePhase(state, [](Start& s) { return s.Templates() && s.Scene(); }, [](Start& s) { return s.FirstFrame(); },
              "the first frame could not be drawn");
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_FirstFrameFromPictureCache(benchmark::State& state) {
    static PictureCacheFolder folder;
    auto frame = [](Start& s) { return s.Templates() && s.Scene() && s.FirstFrame(); };
    {
        Start fill(folder.path.string());
        if (!frame(fill)) state.SkipWithError("the picture cache could not be filled");
    }
    TimePhase(state, [](Start& s) { return s.Templates() && s.Scene(); }, [](Start& s) { return s.FirstFrame(); },
              "the first frame could not be drawn", folder.path.string());
}
BENCHMARK(BM_FirstFrameFromPictureCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
