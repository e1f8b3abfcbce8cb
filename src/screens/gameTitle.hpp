#pragma once

#include "game/menuScreen.hpp"

namespace screens {

class Title : public game::MenuScreen {
public:
    explicit Title(game::Game& owner) : MenuScreen(owner) {}

    /// For developers: no control leads there.
    void openEditor() { clickTo("gameLoadMap"); }

private:
    void create() override;

    void addLogo();
    void addCars();
    void askForTracking();
    void play();
};

}  // namespace screens
