/*
 * Declares the call that adds the retired scenes to a table.
 */
#pragma once

#include "game/sceneTable.hpp"

namespace retired {

void addScenes(game::SceneTable& scenes);

}  // namespace retired
