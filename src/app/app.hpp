#pragma once

#include <memory>
#include <optional>

#include "app/options.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"
#include "host/desktop.hpp"
#include "host/video/alertDialog.hpp"

namespace service {
class Server;
}

namespace app {

/// The game put together on a desktop, with its web service. Any failure to start is a std::runtime_error.
class App {
public:
    enum class Mode { windowed, headless };

    /// Makes the platform and the run time. The game does not exist until `launch`.
    App(Options options, Mode mode);
    ~App();

    /// Runs the game's start-up and enters its first scene. `addMoreScenes` may make further scenes known.
    void launch(void (*addMoreScenes)(game::Game&) = nullptr);

    host::Desktop& platform() { return platform_; }
    engine::Runtime& runtime() { return runtime_; }
    game::Game& game() { return *game_; }

private:
    void startService();

    Options options_;
    game::Settings settings_;
    std::unique_ptr<service::Server> service_;
    host::Desktop platform_;
    engine::Runtime runtime_;
    host::AlertDialog alertDialog_{runtime_};
    std::optional<game::Game> game_;
};

}  // namespace app
