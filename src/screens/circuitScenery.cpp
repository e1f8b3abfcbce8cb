#include "screens/circuitScenery.hpp"

namespace screens {

std::optional<core::Scenery> circuitScenery(const game::Game& game) {
    try {
        return core::Scenery::load(game.runtime.files, game.data.circuit());
    } catch (const engine::DataError& error) {
        game.runtime.console.printLine(error.what());
        return std::nullopt;
    }
}

}  // namespace screens
