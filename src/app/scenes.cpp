#include "app/scenes.hpp"

#include "editor/scenes.hpp"
#include "game/game.hpp"
#include "prototypes/scenes.hpp"
#include "race/scenes.hpp"
#include "retired/scenes.hpp"
#include "screens/scenes.hpp"

namespace app {

// One line for each folder of scenes.
void addScenes(game::Game& game) {
    race::addScenes(game);
    screens::addScenes(game);
    editor::addScenes(game);
    prototypes::addScenes(game);
    retired::addScenes(game);
}

}  // namespace app
