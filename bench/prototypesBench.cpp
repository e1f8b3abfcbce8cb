#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "bench/measures.hpp"
#include "support/testGame.hpp"

namespace bench {
namespace {

using engine::KeyPhase;

/// Speeds up, brakes and weaves, so that every gear and every view of the cars comes round.
void setKeys(support::TestGame& app) {
    const auto holdInTurn = [&app](const char* first, const char* second, int firstFrames, int period) {
        const engine::Frames at = app.frame() % period;
        if (at != 0 && at != firstFrames) return;
        app.key(at == 0 ? second : first, KeyPhase::up);
        app.key(at == 0 ? first : second, KeyPhase::down);
    };
    holdInTurn("up", "down", 600, 780);
    holdInTurn("left", "right", 20, 40);
}

// A frame without drawing. Only the readout may allocate, when its text is the longest yet.
void prototypeFrame(benchmark::State& state, const char* scene) {
    support::TestGame app({.scene = "hostBlank"});
    app.wait(10'000ms);  // Start-up has late steps of its own, which are no part of the scene.
    app.goTo(scene);
    app.step();
    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        setKeys(app);
        const std::size_t before = allocations();
        app.runtime().step();
        allocated += allocations() - before;
    }
    state.counters["allocationsInAllFrames"] = static_cast<double>(allocated);
}
BENCHMARK_CAPTURE(prototypeFrame, first, "gamePlaypseudo1")->Iterations(rounds(200'000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(prototypeFrame, second, "gamePlaypseudo2")
    ->Iterations(rounds(200'000))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
