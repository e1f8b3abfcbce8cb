#include "app/scenes.hpp"

#include "game/game.hpp"

namespace app {

// One line for each folder of scenes.
void addScenes([[maybe_unused]] game::Game& game) {}

}  // namespace app
