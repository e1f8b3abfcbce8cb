#pragma once

#include "game/game.hpp"

namespace prototypes {

/// The two roads seen from behind the car. No control of the game leads to them, and none leads out.
void addScenes(game::Game& game);

}  // namespace prototypes
