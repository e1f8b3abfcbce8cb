#pragma once

#include <functional>
#include <optional>

#include "app/app.hpp"
#include "drive/controls.hpp"
#include "host/video/window.hpp"

namespace bench {

/// The game as its own program puts it together, with window, sound card and web service, on a new save.
/// It is stepped by hand. A process can have only one.
class WindowedGame : public drive::Controls {
public:
    /// The window opens as the game's own does, unless `windowSize` says otherwise.
    explicit WindowedGame(std::optional<engine::Size> windowSize = {});

    engine::Runtime& runtime() override { return app_.runtime(); }
    host::Desktop& platform() override { return app_.platform(); }
    game::Game& game() { return app_.game(); }

    /// Late in a career, when the garage and the hub have the most to show.
    void ownEverything();

    /// Runs the window's own loop until it has shown a picture.
    void runToFirstPicture();
    /// Runs the window's own loop, at its own pace, for this many steps. `beforeStep` hears the number of each.
    void runSteps(engine::Frames steps, const std::function<void(engine::Frames)>& beforeStep);
    /// Runs a frame and waits for its pixels.
    void showFrame();

private:
    host::TempFolder documents_;
    app::App app_;
    host::Window window_;
};

}  // namespace bench
