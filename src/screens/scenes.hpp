#pragma once

#include "game/game.hpp"

namespace screens {

/// Every scene of the game but the race.
void addScenes(game::Game& game);

}  // namespace screens
