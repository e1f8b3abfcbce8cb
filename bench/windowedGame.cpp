/*
 * Builds the whole game with its own documents folder and a fixed seed, then advances it through
 * the window's loop or one frame at a time by hand.
 */
#include "bench/windowedGame.hpp"

#include "app/scenes.hpp"

namespace bench {

WindowedGame::WindowedGame(std::optional<engine::Size> windowSize)
    : app_({.documents = documents_.path(), .seed = 1}, app::gameScenes(), app::App::Mode::windowed),
      window_(app_.platform().graphics(), windowSize) {
    app_.platform().openSoundCard();
    app_.launch();
}

void WindowedGame::ownEverything() {
    // Cars and versions are numbered from 1, so both bounds are included.
    for (int car = 1; car <= core::kCarCount; ++car) {
        for (int version = 1; version <= core::kVersionCount; ++version) game().data.garage.add({car, version});
    }
    game().data.lock = core::Numbered<bool>(core::kMaxCircuits, false);
}

// The loop draws after its first step, so it is the second that ends it.
void WindowedGame::runToFirstPicture() {
    runSteps(1, [](engine::Frames) {});
}

void WindowedGame::runSteps(engine::Frames steps, const std::function<void(engine::Frames)>& beforeStep) {
    engine::Scope scope(runtime());
    // The callback holds `steps` and `beforeStep` by reference, so it must not outlive this call.
    scope.onFrame([&, first = frame()] {
        const engine::Frames step = frame() - first;
        // With `steps` at 3, step 3 still reaches `beforeStep`; step 4 only asks for the exit.
        if (step > steps) return runtime().requestExit();
        beforeStep(step);
    });
    window_.run(runtime(), {});
}

void WindowedGame::showFrame() {
    runtime().step();
    platform().graphics().draw(runtime());
    platform().graphics().finish();
}

}  // namespace bench
