// One frame while a piece is dragged in level 1 of the shipped game, headless: the pointer moves a
// step, the engine runs the frame, the frame's picture is built and drawn on an off-screen target
// of 540x960 that is kept from frame to frame, as a window is. Three ways: the still layers kept
// in a texture (as the game runs), every item drawn every frame, and the frame without drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/CONSTANT.h"
#include "core/CoreKeys.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/system/Backend.h"
#include "platform/system/Graphics.h"

namespace {

constexpr glm::ivec2 kTarget{540, 960};
const glm::vec2 kTrayPiece{160.0f, 1736.0f};  // level 1's first tray piece
const glm::vec2 kCircleCentre{540.0f, 900.0f};
constexpr float kCircleRadius = 300.0f;

enum class Drawing { keptStill, everyItem, none };

// Level 1 with its first piece held, ready for frames that move it.
struct Drag {
    Drag() {
        game::ResetAllStatics();
        platform::Engine::Options options;
        options.assetsDir = SF_ASSETS_DIR;
        engine = std::make_unique<platform::Engine>(options);
        game::CONSTANT::LoadBuildSettings(std::filesystem::path(options.assetsDir) / game::CONSTANT::BUILD_SETTINGS_FILE);
        game::RegisterAllComponents(engine->Registry());
        engine->GetSettings().SetInt(game::CoreKeys::MENU, 0);
        engine->GetSettings().SetInt(game::CoreKeys::HAS_TUTORIAL_SHOWN, 4);  // the first-run hand already seen
    }
    ~Drag() {
        frame.reset();
        engine.reset();
        game::ResetAllStatics();
    }
    // Empty when ready, else why not.
    std::string Start(Drawing drawing) {
        if (!engine->Assets().LoadTemplates() || !engine->LoadSceneNow("game")) return "the game did not load";
        engine->RunFor(1.0);
        std::string error;
        frame = engine->GetBackend().GetGraphics().OpenOffscreen(engine->GetRenderer().Textures(), kTarget, error);
        if (!frame) return error;
        if (drawing == Drawing::everyItem) engine->GetRenderer().SetStillLayersBelow(std::nullopt);
        const size_t before = engine->GetRenderer().BuildFrame().Items().size();
        engine->GetInput().InjectPointerDown(kTrayPiece);
        engine->RunFrames(10);
        // Held: the stick and the dragged copy are drawn besides the tray's piece.
        if (engine->GetRenderer().BuildFrame().Items().size() < before + 2) return "no piece was picked up";
        // Two frames drawn first, so the timed ones are the drag's steady state.
        for (int i = 0; i < 2; ++i)
            if (!Step(drawing)) return "the frame could not be drawn";
        return {};
    }
    bool Step(Drawing drawing) {
        const float angle = static_cast<float>(step++) * 2.0f * 3.14159265f / 120.0f;
        engine->GetInput().InjectPointerMove(kCircleCentre + kCircleRadius * glm::vec2(std::cos(angle), std::sin(angle)));
        engine->RunFrame();
        const platform::DrawList& list = engine->GetRenderer().BuildFrame();
        if (drawing == Drawing::none) {
            benchmark::DoNotOptimize(list.Items().data());
            return true;
        }
        std::string error;
        return frame->Draw(list, engine->ScreenSize(), engine->GetRenderer().ClearColor(), error);
    }

    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::OffscreenFrame> frame;
    int step = 0;
};

void DragFrames(benchmark::State& state, Drawing drawing) {
    Drag drag;
    if (const std::string why = drag.Start(drawing); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        if (!drag.Step(drawing)) {
            state.SkipWithError("the frame could not be drawn");
            break;
        }
    if (drawing == Drawing::keptStill && !drag.frame->LastDrawCopiedStill()) state.SkipWithError("the still layers were not kept");
    // Drawn into their texture once for the whole drag when nothing under the piece changes.
    state.counters["still redraws"] = static_cast<double>(drag.frame->StillRedraws());
}

void BM_DragFrameStillKept(benchmark::State& state) { DragFrames(state, Drawing::keptStill); }
BENCHMARK(BM_DragFrameStillKept)->Unit(benchmark::kMicrosecond);

void BM_DragFrameEveryItemDrawn(benchmark::State& state) { DragFrames(state, Drawing::everyItem); }
BENCHMARK(BM_DragFrameEveryItemDrawn)->Unit(benchmark::kMicrosecond);

void BM_DragFrameWithoutDrawing(benchmark::State& state) { DragFrames(state, Drawing::none); }
BENCHMARK(BM_DragFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
