#pragma once

#include <memory>
#include <optional>

#include "app/options.hpp"
#include "engine/runtime.hpp"
#include "game/sceneTable.hpp"
#include "host/desktop.hpp"
#include "host/folderLock.hpp"
#include "host/video/alertDialog.hpp"

namespace service {
class Server;
}

namespace app {

/// The game put together on a desktop, with its web service. Any failure to start is a std::runtime_error.
class App {
public:
    enum class Mode { windowed, headless };

    /// Checks the options before any file is written, then makes the platform and the run time.
    /// The game does not exist until `launch`.
    App(Options options, game::SceneTable scenes, Mode mode);
    ~App();

    /// Holds the documents folder, runs the game's start-up and enters its first scene. Another game on the same
    /// folder is refused before anything is written there.
    void launch();

    host::Desktop& platform() { return platform_; }
    engine::Runtime& runtime() { return runtime_; }
    game::Game& game() { return *game_; }

private:
    void startService();

    game::SceneTable scenes_;
    Options options_;
    game::Settings settings_;
    // Let go last, once all that writes to the folder is gone.
    std::optional<host::FolderLock> folderLock_;
    std::unique_ptr<service::Server> service_;
    host::Desktop platform_;
    engine::Runtime runtime_;
    host::AlertDialog alertDialog_{runtime_};
    std::optional<game::Game> game_;
};

}  // namespace app
