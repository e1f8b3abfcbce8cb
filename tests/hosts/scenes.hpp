#pragma once

namespace game {
class Game;
}

namespace hosts {

/// Makes known the small scenes that host the reusable modules. Only the driver has them.
void addScenes(game::Game& game);

}  // namespace hosts
