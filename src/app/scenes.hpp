#pragma once

#include "game/sceneTable.hpp"

namespace app {

/// Every scene of the game.
game::SceneTable gameScenes();

}  // namespace app
