#pragma once

#include "core/scenery.hpp"
#include "game/game.hpp"

namespace screens {

/// Every circuit's scenery. The menus can do without it, so a damaged file gives a console line and an empty list.
core::Numbered<core::Scenery> loadSceneries(const game::Game& game);

}  // namespace screens
