#pragma once

#include <string>
#include <string_view>

#include "game/game.hpp"

namespace game {

/// A scene of the game: what all of them do about leaving, the back key and sound.
class Screen : public engine::Scene {
protected:
    enum class Teardown {
        clearApp,  ///< Leaving cancels every timer and transition of the app.
        ownOnly,   ///< Leaving ends only what the scene itself started.
    };
    enum class BackKeys { backOrEscape, backOnly };

    explicit Screen(Game& owner, Teardown teardown = Teardown::clearApp);

    /// The scene is going; its objects are still there.
    virtual void leaving() {}

    /// Removes this scene and fades into that one.
    void leaveTo(std::string_view scene, std::string parameter = "");
    /// Swallows the back key, and acts when it is let go.
    engine::Subscription onBackKey(engine::Action action, BackKeys keys = BackKeys::backOrEscape);
    /// Acts on a finger lifted anywhere but on a control.
    engine::Subscription onTapAnywhere(engine::Action action);

    void playSound(std::string_view sound) { game.audioManager.PlaySound(sound); }
    void playMusic(std::string_view file) { game.audioManager.PlayMusic(file, /*loop=*/true); }
    /// Reports an event under this scene's name.
    void sendEvent(std::string_view action, std::string_view label) { game.GA.SendEvent(name(), action, label); }
    /// Turns the app's spinner above the scene, `offset` from the centre, until it is cancelled or the scene goes.
    void showSpinner(engine::Vec2 offset = {});

    Game& game;
    core::GameData& data;

private:
    void destroy() final;

    Teardown teardown_;
};

}  // namespace game
