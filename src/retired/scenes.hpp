#pragma once

#include "game/game.hpp"

namespace retired {

void addScenes(game::Game& game);

}  // namespace retired
