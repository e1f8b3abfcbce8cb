#include <ranges>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/measures.hpp"
#include "bench/probes.hpp"
#include "bench/windowedGame.hpp"
#include "host/folders.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/pacer.hpp"

namespace bench {
namespace {

constexpr engine::Size kWindow{600, 900};
constexpr int kRounds = 3;
// Long enough for a scene's entry, its sounds and its first animations to be over.
constexpr engine::Frames kSettling = 90;
constexpr engine::Frames kMeasured = 240;
constexpr engine::Frames kMeasuredOnce = 30;
constexpr const char* kPicture = "data/graphic/gui/background.png";

engine::Frames measuredSteps() {
    return rounds(kMeasured) == 1 ? kMeasuredOnce : kMeasured;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Processor time for each second of the wall clock, between `start` and `stop`.
class CoreMeter {
public:
    void start() {
        processor_ = processorSeconds();
        wall_ = nowInMilliseconds();
    }
    void stop() { cores_ = (processorSeconds() - processor_) / ((nowInMilliseconds() - wall_) / 1000); }
    double cores() const { return cores_; }

private:
    double processor_ = 0;
    double wall_ = 0;
    double cores_ = 0;
};

// Settles, then measures, each step at the time the frame is due.
void settleAndMeasure(CoreMeter& meter, engine::Frames step) {
    if (step == kSettling) meter.start();
    if (step == kSettling + measuredSteps()) meter.stop();
}

/// The yardstick: a window of the same size, which clears, draws one picture over all of it, and presents, at the
/// game's pace. Nothing else.
double bareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    const auto width = static_cast<int>(kWindow.width);
    const auto height = static_cast<int>(kWindow.height);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    host::Bitmap picture = host::Bitmap::load(host::resourceFolder() / kPicture);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                        picture.width(), picture.height())
                                    : nullptr;
    if (!texture || picture.empty()) throw std::runtime_error("cannot make the bare window");
    SDL_UpdateTexture(texture, nullptr, &picture.at(0, 0), picture.pitch());

    CoreMeter meter;
    host::Pacer pacer(host::Pacer::Clock::now());
    for (engine::Frames step = 0; step <= kSettling + measuredSteps();) {
        for (SDL_Event event; SDL_PollEvent(&event);) continue;
        const int due = pacer.stepsDue(host::Pacer::Clock::now());
        if (due == 0) {
            std::this_thread::sleep_until(pacer.nextStep());
            continue;
        }
        for (int i = 0; i < due; ++i) settleAndMeasure(meter, ++step);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return meter.cores();
}

/// The game in its own loop, on a scene that it has entered and that has had time to settle.
double idleGame(const char* scene) {
    WindowedGame app(kWindow);
    app.ownEverything();
    app.game().data.scoreUserName = "Idle";  // The title would otherwise ask for a nickname.
    app.finishEffect();
    app.runtime().scenes.goTo(scene);
    CoreMeter meter;
    app.runSteps(kSettling + measuredSteps(), [&](engine::Frames step) { settleAndMeasure(meter, step); });
    if (app.scene() != scene) throw std::runtime_error(fmt::format("{} did not stay", scene));
    return meter.cores();
}

// The two take turns at going first, as the machine may be busier at one time than another.
void idleBeside(benchmark::State& state, const Probe& probe, const Probe& bare) {
    std::vector<double> ours;
    std::vector<double> yardstick;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto iteration : state) {
        const bool oursFirst = ours.size() % 2 == 0;
        if (oursFirst) ours.push_back(askNewProcess(probe));
        yardstick.push_back(askNewProcess(bare));
        if (!oursFirst) ours.push_back(askNewProcess(probe));
        ratios.push_back(ours.back() / yardstick.back());
    }
    state.counters["cores"] = median(ours);
    state.counters["bareCores"] = median(yardstick);
    state.counters["timesBareWindow"] = median(ratios);
}

}  // namespace

std::vector<Probe> idleProbes() {
    using enum Probe::Figure;
    return {{"idle/bareWindow", cores, bareWindow},
            {"idle/stillScreen", cores, [] { return idleGame("gameSetup"); }},
            {"idle/gameTitle", cores, [] { return idleGame("gameTitle"); }},
            {"idle/gameSelectMap", cores, [] { return idleGame("gameSelectMap"); }},
            {"idle/gameShowScore", cores, [] { return idleGame("gameShowScore"); }}};
}

void registerIdleBenchmarks() {
    const std::vector<Probe> probes = idleProbes();
    for (const Probe& probe : probes | std::views::drop(1)) {
        benchmark::RegisterBenchmark(probe.name.c_str(), idleBeside, probe, probes.front())
            ->Iterations(rounds(kRounds))
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace bench
