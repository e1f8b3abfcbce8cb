#include "app/scenes.hpp"

#include "game/game.hpp"
#include "race/scenes.hpp"
#include "retired/scenes.hpp"
#include "screens/scenes.hpp"

namespace app {

// One line for each folder of scenes.
void addScenes(game::Game& game) {
    race::addScenes(game);
    retired::addScenes(game);
    screens::addScenes(game);
}

}  // namespace app
