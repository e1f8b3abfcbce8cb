/*
 * Enters the two prototype road scenes into the scene table, each under its own name.
 */
#include "prototypes/scenes.hpp"

#include "prototypes/gamePlaypseudo1.hpp"
#include "prototypes/gamePlaypseudo2.hpp"

namespace prototypes {

void addScenes(game::SceneTable& scenes) {
    scenes.add<Pseudo1>("gamePlaypseudo1");
    scenes.add<Pseudo2>("gamePlaypseudo2");
}

}  // namespace prototypes
