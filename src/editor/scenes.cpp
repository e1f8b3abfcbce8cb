/*
 * Registers both editor scenes by name; the list opens the editor through "gameCreateMap".
 */
#include "editor/scenes.hpp"

#include "editor/gameCreateMap.hpp"
#include "editor/gameLoadMap.hpp"

namespace editor {

void addScenes(game::SceneTable& scenes) {
    scenes.add<LoadMap>("gameLoadMap");
    scenes.add<CreateMap>("gameCreateMap");
}

}  // namespace editor
