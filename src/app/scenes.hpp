#pragma once

namespace game {
class Game;
}

namespace app {

/// Makes every scene of the game known by its name.
void addScenes(game::Game& game);

}  // namespace app
