#pragma once

#include "game/game.hpp"

namespace editor {

/// The circuit editor and its list. No control of the game leads to them.
void addScenes(game::Game& game);

}  // namespace editor
