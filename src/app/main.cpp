#include "app/app.hpp"
#include "app/scenes.hpp"
#include "host/video/window.hpp"

namespace {

void play(const app::Options& options) {
    app::App app(options, app::gameScenes(), app::App::Mode::windowed);
    host::Window window(app.platform().graphics());
    app.platform().openSoundCard();
    app.launch();
    window.run(app.runtime(), [&](bool suspended) { app.platform().audio().setSuspended(suspended); });
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram({"velgrin", "Velgrin, a top-down racing game.", play}, argc, argv);
}
