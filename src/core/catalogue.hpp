#pragma once

#include <string>
#include <string_view>

#include "common/shipped.hpp"
#include "core/numbered.hpp"
#include "engine/files.hpp"

namespace core {

using common::kCarCount;
using common::kCircuitList;
using common::kVersionCount;
inline constexpr int kMaxCircuits = 66;

/// One version of one model.
struct CarRef {
    int car = 1;
    int version = 1;

    bool exists() const { return car >= 1 && car <= kCarCount && version >= 1 && version <= kVersionCount; }
    friend bool operator==(CarRef, CarRef) = default;
};

/// An entry of the car table. The three lists have one entry for each version.
struct CarModel {
    std::string name;
    Numbered<double> acel;
    Numbered<double> brake;
    Numbered<double> category;
    int gear = 4;   ///< 4, 5 or 6 gears.
    double km = 0;  ///< The top of the speedometer's scale.
};

struct Circuit {
    std::string track;    ///< Its name, and that of its files.
    std::string scoreID;  ///< Its leaderboard on the score service.

    std::string trackFile() const { return "data/json/circuit/" + track + ".json"; }
    std::string thumbnail() const { return "data/graphic/circuit/" + track + ".png"; }
};

/// The cars and circuits that ship with the game.
struct Catalogue {
    Numbered<CarModel> cars;     ///< Exactly `kCarCount`.
    Numbered<Circuit> circuits;  ///< From 1 to `kMaxCircuits`.

    /// Throws engine::DataError, which names the file at fault.
    static Catalogue load(const engine::Files& files);

    std::string picture(CarRef ref) const;
    /// The whole part of the car's category.
    int level(CarRef ref) const { return static_cast<int>(cars[ref.car].category[ref.version]); }
    /// As analytics names a car: "name/version".
    std::string label(CarRef ref) const;
};

}  // namespace core
