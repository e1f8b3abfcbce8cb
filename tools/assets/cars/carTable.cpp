/*
 * Writes the JSON table of driving figures, one row per model in the order of carModels(). Gear
 * and km are single numbers, while category, acel and brake each become an array with one value
 * per version, worked out from the stock figure.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/cars/cars.hpp"
#include "assets/cars/models.hpp"

namespace assets {
namespace {

/// What each version adds to the one before, and the value that fills the stat bar.
struct Stat {
    double gain;
    double most;
};

constexpr Stat kCategory = {0.12, 7};
constexpr Stat kAcel = {0.01, 0.5};
constexpr Stat kBrake = {0.015, 0.5};

std::string versions(double stock, Stat stat) {
    // Pippin's category runs 1.2, 1.32, 1.44, 1.56, while Vexator already starts at the cap of 7
    // and stays there.
    std::array<double, kCarVersions> values{};
    for (int i = 0; i < kCarVersions; ++i) values[i] = std::min(stock + i * stat.gain, stat.most);
    return fmt::format(R"({{"version": [{:g}]}})", fmt::join(values, ", "));
}

}  // namespace

void makeCarTable(const Output& output) {
    std::vector<std::string> rows;
    for (const CarModel& model : carModels()) {
        rows.push_back(
            fmt::format(R"(  {{"name": "{}", "gear": {}, "km": {}, "category": {}, "acel": {}, "brake": {}}})",
                        model.name, model.gear, model.km, versions(model.category, kCategory),
                        versions(model.acel, kAcel), versions(model.brake, kBrake)));
    }
    output.writeText("json/car.json", fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n")));
}

}  // namespace assets
