#pragma once

#include "game/sceneTable.hpp"

namespace editor {

/// The circuit editor and its list. No control of the game leads to them.
void addScenes(game::SceneTable& scenes);

}  // namespace editor
