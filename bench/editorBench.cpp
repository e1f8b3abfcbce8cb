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

    double secondsForAFrame() {
        return secondsFor([this] { app_.runtime().step(); });
    }

private:
    support::TestGame app_{{.scene = "hostBlank"}};
};

// A frame without drawing must cost the same, within a tenth, however long the circuit is. The two take turns, so
// that a busy machine slows both alike; the medians leave out the autosave, which is one frame in two minutes.
void editorFrame(benchmark::State& state) {
    OpenEditor shortCircuit(1000);
    OpenEditor longCircuit(30'000);
    std::vector<double> shortTimes;
    std::vector<double> longTimes;
    for ([[maybe_unused]] auto iteration : state) {
        shortTimes.push_back(shortCircuit.secondsForAFrame());
        longTimes.push_back(longCircuit.secondsForAFrame());
    }
    state.counters["seconds1000"] = median(shortTimes);
    state.counters["seconds30000"] = median(longTimes);
    state.counters["ratio"] = median(longTimes) / median(shortTimes);
}
BENCHMARK(editorFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
