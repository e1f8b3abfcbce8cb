/*
 * Works out how many cars a race lets the player pass, and prints the result and the count per lap
 * between two rules.
 */
#include "retired/helpers/calculos.hpp"

#include <string>

#include "core/functions/numbers.hpp"

namespace retired {
namespace {

constexpr double kPointsPerCar = 100;
constexpr std::size_t kRuleWidth = 43;

}  // namespace

int CalcMaxCarLaps(engine::Console& console, double points, double laps, double percent) {
    // With 1250 points, 3 laps and 15 percent: 12 cars a lap, 36 in the race, less 5 (5.4
    // rounded), leaves 31, and so 30.
    const int perLap = static_cast<int>(std::floor(points / kPointsPerCar));
    const double inRace = std::floor(laps * perLap);
    const int passed = 10 * core::nearest((inRace - core::nearest(inRace * percent / 100)) / 10);

    const std::string rule(kRuleWidth, '=');
    console.printLine(rule);
    console.print("max {} car passed in {} turns ", passed, laps);
    console.print("max {} cars in 1 turn", perLap);
    console.printLine(rule);
    return passed;
}

}  // namespace retired
