#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "bench/measures.hpp"
#include "pilot/pilot.hpp"
#include "race/gamePlay.hpp"
#include "support/testGame.hpp"

namespace bench {
namespace {

class NightInFog : public race::GamePlay {
public:
    using GamePlay::GamePlay;

private:
    race::Venue loadVenue() const override {
        race::Venue venue = GamePlay::loadVenue();
        venue.scenery.phases = {{.periodo = core::Periodo::noite, .luz = true, .neblina = true}};
        return venue;
    }
};

/// The heaviest race there can be: the longest circuit, in the fastest car, at night in fog.
class HeaviestRace {
public:
    HeaviestRace() {
        app.wait(10'000ms);  // Start-up has late steps of its own, which are no part of a race.
        game::Game& game = app.game();
        game.addScene<NightInFog>("nightInFog");
        for (int circuit = 1; circuit <= game.catalogue.circuits.size(); ++circuit) {
            const int points = race::Venue::load(game.runtime.files, game.catalogue, circuit).track.points();
            longest_ = std::max(longest_, {points, circuit});
        }
        pilot::chooseCarFor(game, longest_.second);
        restart();
    }

    /// Sets the keys for the next frame. The race starts over before it would end, so only racing is ever measured.
    void prepareFrame() {
        if (pilot_.state()->road.count() > longest_.first - kLastStretch || app.game().data.car.fuel < kLastDrops) {
            restart();
        }
        pilot_.act();
    }

    support::TestGame app{{.scene = "hostBlank"}};

private:
    static constexpr int kLastStretch = 10;
    static constexpr double kLastDrops = 40;
    static constexpr engine::Millis kRunUp = 6000ms;

    void restart() {
        app.goTo("nightInFog", longest_.second);
        pilot_.drive(engine::framesFor(kRunUp));
        app.events();
    }

    pilot::Pilot pilot_{app};
    std::pair<int, int> longest_;  // Its points, and its number.
};

// A frame without drawing, held keys included. A quiet one, with no new sound and no coin, must not allocate.
void raceFrame(benchmark::State& state) {
    HeaviestRace race;
    double quietFrames = 0;
    double quietAllocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        race.prepareFrame();
        const bool coinInFlight = race.app.runtime().transitions.size() > 0;
        std::size_t made = 0;
        state.SetIterationTime(secondsFor([&] {
            const std::size_t before = allocations();
            race.app.runtime().step();
            made = allocations() - before;
        }));
        if (!race.app.events().empty() || coinInFlight) continue;
        ++quietFrames;
        quietAllocations += made;
    }
    state.counters["quietFrames"] = quietFrames;
    state.counters["quietAllocations"] = quietAllocations;
}
BENCHMARK(raceFrame)->UseManualTime()->Iterations(rounds(20'000))->Unit(benchmark::kMicrosecond);

// Drawing a frame, against handing the same vertices straight to SDL. The two take turns, so both meet the same load.
void raceDrawnFrame(benchmark::State& state) {
    constexpr int kFramesBetweenPictures = 7;
    HeaviestRace race;
    host::Screen& screen = race.app.platform().graphics();
    std::vector<double> ratios;
    std::vector<double> allocationsPerDraw;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < kFramesBetweenPictures; ++frame) {
            race.prepareFrame();
            race.app.runtime().step();
        }
        const auto drawOurs = [&] {
            return secondsFor([&] {
                const std::size_t before = allocations();
                drawCalls = std::max(drawCalls, screen.draw(race.app.runtime()).batches.size());
                allocationsPerDraw.push_back(allocations() - before);
                screen.finish();
            });
        };
        const auto drawBare = [&] {
            return secondsFor([&] {
                screen.drawAgain();
                screen.finish();
            });
        };
        // Whichever draws first meets caches that the steps have just filled with other things, so the two take turns
        // at that too. Bare SDL replays our last list, so ours draws first once before the first round.
        if (ratios.empty()) drawOurs();
        double ours = 0;
        double bare = 0;
        if (ratios.size() % 2 == 0) {
            ours = drawOurs();
            bare = drawBare();
        } else {
            bare = drawBare();
            ours = drawOurs();
        }
        state.SetIterationTime(ours);
        ratios.push_back(ours / bare);
    }
    state.counters["timesBareSdl"] = median(ratios);
    state.counters["mostDrawCalls"] = drawCalls;
    state.counters["medianAllocations"] = median(allocationsPerDraw);
}
BENCHMARK(raceDrawnFrame)->UseManualTime()->Iterations(rounds(400))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
