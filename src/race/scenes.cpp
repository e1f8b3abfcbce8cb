/*
 * Makes the race playable by registering GamePlay in the scene table as "gamePlay".
 */
#include "race/scenes.hpp"

#include "race/gamePlay.hpp"

namespace race {

void addScenes(game::SceneTable& scenes) {
    scenes.add<GamePlay>("gamePlay");
}

}  // namespace race
