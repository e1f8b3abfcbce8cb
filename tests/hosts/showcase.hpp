#pragma once

#include "game/game.hpp"

namespace hosts {

/// One of every kind of display object, for judging the drawing by eye.
class Showcase : public engine::Scene {
public:
    explicit Showcase(game::Game& game) : Scene(game.runtime) {}

private:
    void create() override;
    void addShapes(engine::Group& row);
    void addPictures(engine::Group& row);
    void addTexts(engine::Group& row);
    void addControls(engine::Group& row);
};

}  // namespace hosts
