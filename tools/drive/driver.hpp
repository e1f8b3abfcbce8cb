#pragma once

#include <optional>

#include "app/app.hpp"
#include "drive/controls.hpp"

namespace drive {

/// The whole game, with no window and a hand-stepped clock. It also knows the scenes of tests/hosts/.
class Driver : public Controls {
public:
    /// Arranges the world before the game starts: the date, the connection, the vendors' answers.
    using Preparation = std::function<void(host::Desktop&)>;

    /// Runs start-up.
    explicit Driver(app::Options options, const Preparation& prepare = {});

    engine::Runtime& runtime() override { return app_->runtime(); }
    host::Desktop& platform() override { return app_->platform(); }
    game::Game& game() { return app_->game(); }

    /// Leaves the current scene for that one. In between, `circuit` becomes the chosen one.
    void goTo(std::string_view scene, std::optional<int> circuit = {});
    /// The JSON text of the save record, as it would be written now.
    std::string record();
    /// Ends the app without warning, and starts it again on the same documents.
    void restart(const Preparation& prepare = {});

private:
    app::Options options_;
    std::optional<app::App> app_;
};

}  // namespace drive
