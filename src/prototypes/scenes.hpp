#pragma once

#include "game/sceneTable.hpp"

namespace prototypes {

/// The two roads seen from behind the car. No control of the game leads to them, and none leads out.
void addScenes(game::SceneTable& scenes);

}  // namespace prototypes
