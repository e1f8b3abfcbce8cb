#pragma once

#include "game/menuScreen.hpp"

namespace screens {

/// The race's seven pieces of music. A tap plays one and keeps it as the player's choice.
class SelectMusic : public game::MenuScreen {
public:
    explicit SelectMusic(game::Game& owner) : MenuScreen(owner) {}

    /// Keeps the piece that is playing, and goes back. No control does this yet.
    void confirm();

private:
    void create() override;

    void select(int id);
    void keep();

    int id_ = 1;
    engine::Handle<engine::Rect> select_;
};

}  // namespace screens
