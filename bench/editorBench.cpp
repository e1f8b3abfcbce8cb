#include <benchmark/benchmark.h>

#include "bench/measures.hpp"
#include "core/trackFile.hpp"
#include "support/testGame.hpp"

namespace bench {
namespace {

/// The editor, open on a circle of that many segments.
class OpenEditor {
public:
    explicit OpenEditor(std::size_t segments) {
        const core::TrackFile track{320, 400, 0, std::vector(segments, 0.05), std::vector(segments, 0.1)};
        app_.documents.write(app_.game().circuit().track + ".json", track.text());
        app_.goTo("gameCreateMap");
        app_.wait(1000ms);
    }

    double secondsForAFrame(bool drawn) {
        return secondsFor([&] {
            app_.runtime().step();
            if (!drawn) return;
            app_.platform().graphics().draw(app_.runtime());
            app_.platform().graphics().finish();
        });
    }

private:
    support::TestGame app_{{.scene = "hostBlank"}};
};

// A frame must cost the same, within a tenth, however long the circuit is. The two take turns, so
// that a busy machine slows both alike; the medians leave out the autosave, which is one frame in two minutes.
void editorFrame(benchmark::State& state, bool drawn) {
    OpenEditor shortCircuit(1000);
    OpenEditor longCircuit(30'000);
    std::vector<double> shortTimes;
    std::vector<double> longTimes;
    for ([[maybe_unused]] auto iteration : state) {
        shortTimes.push_back(shortCircuit.secondsForAFrame(drawn));
        longTimes.push_back(longCircuit.secondsForAFrame(drawn));
    }
    state.counters["seconds1000"] = median(shortTimes);
    state.counters["seconds30000"] = median(longTimes);
    state.counters["ratio"] = median(longTimes) / median(shortTimes);
}
BENCHMARK_CAPTURE(editorFrame, undrawn, false)->Iterations(rounds(5000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(editorFrame, drawn, true)->Iterations(rounds(400))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
