/*
 * Reads the car table and the circuit list into a Catalogue, and stops at the first entry that
 * breaks a rule. Catalogue::load decodes each file with LoadJson, checks the length of its list,
 * then hands the entries one by one to a reader, which throws DataError with the entry's number.
 * The cars are done before the circuits, and nothing is returned until both have passed, so a
 * caller gets a whole catalogue or an exception.
 */
#include "core/catalogue.hpp"

#include "core/functions/files.hpp"
#include "engine/json.hpp"

namespace core {
namespace {

using engine::DataError;
using engine::Json;
using engine::memberAs;

constexpr std::string_view kCarTable = "data/json/car.json";

// The rev counter has a scale for these alone.
constexpr int kFewestGears = 4;
constexpr int kMostGears = 6;

// Far beyond any real car; they only keep a damaged table from overflowing the rules' arithmetic.
constexpr double kMaxFigure = 100;
constexpr double kMaxKm = 10'000;

Numbered<double> readVersions(const Json& car, const char* key, int number) {
    const Json& list = engine::member(engine::member(car, key), "version");
    Numbered<double> figures;
    for (int i = 0; i < kVersionCount; ++i) {
        // A list that is too short, or is no list at all, counts as 0 here, as does an entry that
        // gives no number. The check below then refuses them all with one message.
        const double figure =
            list.is_array() && i < std::ssize(list) ? engine::valueAs<double>(list[i]).value_or(0) : 0;
        if (figure <= 0 || figure > kMaxFigure) {
            throw DataError(kCarTable, fmt::format("car {} needs four positive numbers as its \"{}\"", number, key));
        }
        figures.append(figure);
    }
    return figures;
}

CarModel readCar(const Json& entry, int number) {
    // Missing members get values that the check below refuses: an empty name, 0 gears and 0 km.
    CarModel car{.name = memberAs<std::string>(entry, "name").value_or(""),
                 .acel = readVersions(entry, "acel", number),
                 .brake = readVersions(entry, "brake", number),
                 .category = readVersions(entry, "category", number),
                 .gear = memberAs<int>(entry, "gear").value_or(0),
                 .km = memberAs<double>(entry, "km").value_or(0)};
    if (car.name.empty() || car.gear < kFewestGears || car.gear > kMostGears || car.km < 1 || car.km > kMaxKm) {
        throw DataError(kCarTable, fmt::format("car {} needs a name, 4 to 6 gears and a positive \"km\"", number));
    }
    return car;
}

Circuit readCircuit(const Json& entry, int number) {
    const Json& id = engine::member(entry, "scoreID");
    if (!id.is_string() && !id.is_number()) {
        throw DataError(kCircuitList, fmt::format("circuit {} has no \"scoreID\"", number));
    }
    // An ID written as a number becomes its JSON text, so 12 and "12" name the same leaderboard.
    return {memberAs<std::string>(entry, "track").value_or(""), id.is_string() ? id.get<std::string>() : id.dump()};
}

}  // namespace

Catalogue Catalogue::load(const engine::Files& files) {
    Catalogue catalogue;

    const Json cars = LoadJson(files, kCarTable);
    // A longer table is accepted, but the entries after the first kCarCount are not read.
    if (!cars.is_array() || std::ssize(cars) < kCarCount) {
        throw DataError(kCarTable, fmt::format("a list of {} cars is expected", kCarCount));
    }
    for (int i = 0; i < kCarCount; ++i) catalogue.cars.append(readCar(cars[i], i + 1));

    const Json circuits = LoadJson(files, kCircuitList);
    if (!circuits.is_array() || circuits.empty() || std::ssize(circuits) > kMaxCircuits) {
        throw DataError(kCircuitList, fmt::format("a list of 1 to {} circuits is expected", kMaxCircuits));
    }
    // The size plus 1 is the number that the new entry will have, so an error in the first circuit
    // names circuit 1.
    for (const Json& entry : circuits) catalogue.circuits.append(readCircuit(entry, catalogue.circuits.size() + 1));
    return catalogue;
}

std::string Catalogue::picture(CarRef ref) const {
    return fmt::format("data/graphic/cars/{}/version{}/car.png", cars[ref.car].name, ref.version);
}

std::string Catalogue::label(CarRef ref) const {
    return fmt::format("{}/{}", cars[ref.car].name, ref.version);
}

}  // namespace core
