#include "bench/windowedGame.hpp"

#include "app/scenes.hpp"

namespace bench {

WindowedGame::WindowedGame()
    : app_({.documents = documents_.path(), .seed = 1}, app::gameScenes(), app::App::Mode::windowed) {
    app_.platform().openSoundCard();
    app_.launch();
}

// The loop draws after its first step, so it is the second that ends it.
void WindowedGame::runToFirstPicture() {
    engine::Scope scope(runtime());
    scope.onFrame([this, first = frame() + 1] {
        if (frame() > first) runtime().requestExit();
    });
    window_.run(runtime(), {});
}

void WindowedGame::showFrame() {
    runtime().step();
    platform().graphics().draw(runtime());
    platform().graphics().finish();
}

}  // namespace bench
