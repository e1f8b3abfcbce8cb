#include "app/scenes.hpp"

#include "editor/scenes.hpp"
#include "prototypes/scenes.hpp"
#include "race/scenes.hpp"
#include "retired/scenes.hpp"
#include "screens/scenes.hpp"

namespace app {

// One line for each folder of scenes.
game::SceneTable gameScenes() {
    game::SceneTable scenes;
    race::addScenes(scenes);
    screens::addScenes(scenes);
    editor::addScenes(scenes);
    prototypes::addScenes(scenes);
    retired::addScenes(scenes);
    return scenes;
}

}  // namespace app
