#pragma once

#include <optional>

#include "core/scenery.hpp"
#include "game/game.hpp"

namespace screens {

/// The selected circuit's scenery. The menus can do without it, so a damaged file only gives a console line.
std::optional<core::Scenery> circuitScenery(const game::Game& game);

}  // namespace screens
