// Frames per second of a headless scene: 500 objects with an updating component and 50 live
// timed sequences, on the stepped clock.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "smoke/Spinner.h"

namespace {

// Resumes once a frame, since it waits only for the next one; the loop has no exit, so the
// sequence stays alive for the final count.
class Pulse : public platform::Component {
public:
    int steps = 0;
    platform::Sequence Run() {
        for (;;) {
            ++steps;
            co_await platform::NextFrame();
        }
    }
};

class Timer : public platform::Component {
public:
    int rounds = 0;
    platform::Sequence Run() {
        for (;;) {
            co_await platform::Wait(0.25f);
            ++rounds;
        }
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    platform::Engine engine(platform::Engine::Options{});
    platform::Scene& scene = engine.GetScene();
    // Laid out as 25 columns by 20 rows: number 499 stands at (24, 19).
    for (int i = 0; i < 500; ++i) {
        platform::GameObject& o = scene.CreateObject("spinner" + std::to_string(i));
        o.SetLocalPosition({static_cast<float>(i % 25), static_cast<float>(i / 25), 0.0f});
        o.AddComponent<examples::Spinner>().degreesPerSecond = static_cast<float>(i);
    }
    platform::GameObject& hosts = scene.CreateObject("hosts");
    // Two sequences a pass, so 25 passes give the 50 that the check after the timed loop expects.
    for (int i = 0; i < 25; ++i) {
        Pulse& p = hosts.AddComponent<Pulse>();
        p.StartSequence(p.Run());
        Timer& t = hosts.AddComponent<Timer>();
        t.StartSequence(t.Run());
    }
    // One frame is run untimed, so work done only in the first frame stays out of the measurement.
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    if (engine.Sequences().RunningCount() != 50) state.SkipWithError("sequences did not stay alive");
    // As a rate, the iteration count is divided by the elapsed time, giving frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
