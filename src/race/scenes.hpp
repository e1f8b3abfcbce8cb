/*
 * Declares the function through which the race's scenes enter a scene table.
 */
#pragma once

#include "game/sceneTable.hpp"

namespace race {

void addScenes(game::SceneTable& scenes);

}  // namespace race
