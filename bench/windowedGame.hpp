#pragma once

#include "app/app.hpp"
#include "drive/controls.hpp"
#include "host/video/window.hpp"

namespace bench {

/// The game as its own program puts it together, with window, sound card and web service, on a new save.
/// It is stepped by hand. A process can have only one.
class WindowedGame : public drive::Controls {
public:
    WindowedGame();

    engine::Runtime& runtime() override { return app_.runtime(); }
    host::Desktop& platform() override { return app_.platform(); }
    game::Game& game() { return app_.game(); }

    /// Runs the window's own loop until it has shown a picture.
    void runToFirstPicture();
    /// Runs a frame and waits for its pixels.
    void showFrame();

private:
    host::TempFolder documents_;
    app::App app_;
    host::Window window_{app_.platform().graphics()};
};

}  // namespace bench
