#pragma once

#include "game/sceneTable.hpp"

namespace hosts {

/// Makes known the small scenes that host the reusable modules. Only the driver has them.
void addScenes(game::SceneTable& scenes);

}  // namespace hosts
