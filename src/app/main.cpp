#include <cctype>

#include "app/app.hpp"
#include "app/scenes.hpp"
#include "host/video/window.hpp"

namespace {

/// A game started from a menu has no console to read, so a start that fails says why in the window as well.
void showUntilAnswered(app::App& app, host::Window& window, std::string reason) {
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    engine::Runtime& runtime = app.runtime();
    runtime.console.printLine(reason);
    runtime.alerts.show({"Velgrin cannot start", reason + "."}, [&runtime](int /*button*/) { runtime.requestExit(); });
    window.run(runtime, [](bool /*suspended*/) {});
}

void play(const app::Options& options) {
    app::App app(options, app::gameScenes(), app::App::Mode::windowed);
    host::Window window(app.platform().graphics());
    app.runtime().console.print("frames: {}", window.way());
    app.platform().openSoundCard();
    try {
        app.launch();
    } catch (const std::runtime_error& failure) {
        showUntilAnswered(app, window, failure.what());
        throw;
    }
    window.run(app.runtime(), [&](bool suspended) { app.platform().audio().setSuspended(suspended); });
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram({"velgrin", "Velgrin, a top-down racing game.", play}, argc, argv);
}
