#pragma once

#include "game/sceneTable.hpp"

namespace screens {

/// Every scene of the game but the race.
void addScenes(game::SceneTable& scenes);

}  // namespace screens
