#include "race/scenes.hpp"

#include "race/gamePlay.hpp"

namespace race {

void addScenes(game::Game& game) {
    game.addScene<GamePlay>("gamePlay");
}

}  // namespace race
