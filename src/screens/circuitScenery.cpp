/*
 * Loads one scenery for each circuit in the catalogue and turns a data error into an empty list.
 */
#include "screens/circuitScenery.hpp"

namespace screens {

core::Numbered<core::Scenery> loadSceneries(const game::Game& game) {
    try {
        return core::Scenery::loadFirst(game.runtime.files, game.catalogue.circuits.size());
    } catch (const engine::DataError& error) {
        game.runtime.console.printLine(error.what());
        return {};
    }
}

}  // namespace screens
