#pragma once

#include "game/game.hpp"

namespace race {

void addScenes(game::Game& game);

}  // namespace race
