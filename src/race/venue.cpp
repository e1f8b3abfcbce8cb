/*
 * Gathers what a race needs before it starts. Venue::load checks the circuit number and reads its
 * scenery and track, throwing rather than giving a partial venue. enter then joins that venue to
 * the player's saved car, its catalogue figures and the picture sizes, and trusts the circuit
 * without testing it again.
 */
#include "race/venue.hpp"

#include "race/view/pictures.hpp"

namespace race {

Venue Venue::load(const engine::Files& files, const core::Catalogue& catalogue, int circuit) {
    if (!catalogue.circuits.has(circuit)) {
        throw engine::DataError(core::kCircuitList, fmt::format("there is no circuit {}", circuit));
    }
    const std::string trackFile = catalogue.circuits[circuit].trackFile();
    core::Scenery scenery = core::Scenery::load(files, circuit);
    core::TrackFile track = core::TrackFile::load(files, engine::Folder::resources, trackFile);
    // MiniMap::show takes one from the number of points to limit its index, so a track with none
    // has to be refused here.
    if (track.points() == 0) throw engine::DataError(trackFile, "the track has no points");
    return {circuit, std::move(scenery), std::move(track)};
}

Entry enter(const game::Game& game, const Venue& venue) {
    const CarRef car = game.data.car.driven();
    const core::CarModel& model = game.catalogue.cars[car.car];
    const auto sizeOf = [&game](std::string_view path) { return pictureSize(game.runtime, path); };

    // carSize keeps a reference to the game inside its closures, so the game must outlive the
    // entry.
    Entry entry{
        .fator = venue.track.fator,
        .level = game.data.mapLevel[venue.circuit],
        .sceneryPictures = static_cast<int>(venue.scenery.img.size()),
        .car = car,
        .figures = {.acell = model.acel[car.version],
                    .brake = model.brake[car.version],
                    .category = model.category[car.version],
                    .gears = model.gear,
                    .km = model.km},
        .carSize = [&game, sizeOf](CarRef ref) { return sizeOf(game.catalogue.picture(ref)); },
        .pickUpSizes = {sizeOf(kOilPicture), sizeOf(kWaterPicture), sizeOf(kFuelPicture), sizeOf(kHeartPicture)},
    };
    // Car numbers start at 1, so the category of car 3 lands at index 2.
    for (int number = 1; number <= game.catalogue.cars.size(); ++number) {
        entry.categories.push_back(game.catalogue.level(game.data.car.asChosen(number)));
    }
    return entry;
}

Size pictureSize(engine::Runtime& runtime, std::string_view path) {
    return runtime.graphics.pictureSize(path).value_or(Size{});
}

}  // namespace race
