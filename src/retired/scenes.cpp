#include "retired/scenes.hpp"

#include "retired/race/gamePlay__.hpp"

namespace retired {

void addScenes(game::Game& game) {
    game.addScene<GamePlay>("gamePlay__");
}

}  // namespace retired
