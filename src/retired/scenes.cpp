/*
 * Enters the retired race in the scene table as "gamePlay__".
 */
#include "retired/scenes.hpp"

#include "retired/race/gamePlay__.hpp"

namespace retired {

void addScenes(game::SceneTable& scenes) {
    scenes.add<GamePlay>("gamePlay__");
}

}  // namespace retired
