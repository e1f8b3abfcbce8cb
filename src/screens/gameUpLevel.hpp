#pragma once

#include "game/menuScreen.hpp"

namespace screens {

/// Comes before the first race of each new level.
class UpLevel : public game::MenuScreen {
public:
    explicit UpLevel(game::Game& owner) : MenuScreen(owner) {}

private:
    void create() override;
    void leaving() override { game.SaveGameData(); }

    void leave();

    engine::Handle<engine::Text> message_;
    engine::Handle<engine::Group> car_;
};

}  // namespace screens
