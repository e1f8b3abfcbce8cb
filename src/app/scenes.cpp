#include "app/scenes.hpp"

#include "screens/scenes.hpp"

namespace app {

// One line for each folder of scenes.
void addScenes(game::Game& game) {
    screens::addScenes(game);
}

}  // namespace app
