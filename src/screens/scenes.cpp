#include "screens/scenes.hpp"

#include "screens/gameGarageCars.hpp"

namespace screens {

void addScenes(game::Game& game) {
    game.addScene<Garage>("gameGarageCars");
}

}  // namespace screens
