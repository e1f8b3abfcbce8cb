#include "prototypes/scenes.hpp"

#include "prototypes/gamePlaypseudo1.hpp"
#include "prototypes/gamePlaypseudo2.hpp"

namespace prototypes {

void addScenes(game::Game& game) {
    game.addScene<Pseudo1>("gamePlaypseudo1");
    game.addScene<Pseudo2>("gamePlaypseudo2");
}

}  // namespace prototypes
