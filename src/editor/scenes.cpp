#include "editor/scenes.hpp"

#include "editor/gameCreateMap.hpp"
#include "editor/gameLoadMap.hpp"

namespace editor {

void addScenes(game::Game& game) {
    game.addScene<LoadMap>("gameLoadMap");
    game.addScene<CreateMap>("gameCreateMap");
}

}  // namespace editor
