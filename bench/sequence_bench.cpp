// The cost of stopping one object's timed sequences while many other objects run theirs: an
// object is switched off and on again (which stops its sequences) and starts a new one.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"

namespace {

class Idler : public platform::Component {
public:
    platform::Sequence Run() {
        for (;;) co_await platform::Wait(1.0f);
    }
};

void BM_StopOneHostAmongMany(benchmark::State& state) {
    platform::Engine engine(platform::Engine::Options{});
    platform::Scene& scene = engine.GetScene();
    const auto hosts = static_cast<int>(state.range(0));
    Idler* last = nullptr;
    for (int i = 0; i < hosts; ++i) {
        last = &scene.CreateObject("host" + std::to_string(i)).AddComponent<Idler>();
        last->StartSequence(last->Run());
    }
    for (auto _ : state) {
        last->Object().SetActive(false);
        last->Object().SetActive(true);
        last->StartSequence(last->Run());
        // Finished records are tidied by the frame's pass, as in a running game; not measured.
        state.PauseTiming();
        engine.Sequences().ResumeDue();
        state.ResumeTiming();
    }
    if (engine.Sequences().RunningCount() != static_cast<size_t>(hosts)) state.SkipWithError("sequences were lost");
}
BENCHMARK(BM_StopOneHostAmongMany)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
