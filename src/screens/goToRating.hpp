#pragma once

#include "game/menuScreen.hpp"

namespace screens {

/// Asks for a rating in the store, at every third start until the player gives one.
class Rating : public game::MenuScreen {
public:
    explicit Rating(game::Game& owner) : MenuScreen(owner, Teardown::ownOnly) {}

private:
    void create() override;
    void leaving() override;

    void addStars();
    void lightStars(int count);
    void rate();
    void cancel();
    void putOff();

    core::Numbered<engine::Handle<engine::Image>> stars_;
};

}  // namespace screens
