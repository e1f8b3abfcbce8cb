#pragma once

#include "game/menuScreen.hpp"

namespace screens {

/// Waits while a player who has no identity is signed in and registered, and goes on to the title.
/// No scene leads here: start-up gives every new player an anonymous identity.
class SignInWait : public game::MenuScreen {
public:
    explicit SignInWait(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;

    void finishLater();
};

}  // namespace screens
