#include "app/scenes.hpp"

#include "editor/scenes.hpp"
#include "game/game.hpp"
#include "prototypes/scenes.hpp"

namespace app {

// One line for each folder of scenes.
void addScenes(game::Game& game) {
    editor::addScenes(game);
    prototypes::addScenes(game);
}

}  // namespace app
