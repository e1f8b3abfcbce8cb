#include "race/rules/fuelBudget.hpp"

#include <array>

namespace race {
namespace {

// By level: the faster the cars, the less time a track point takes.
constexpr std::array kSecondsPerPoint{0.0065, 0.0057, 0.0052, 0.00475, 0.00435, 0.004, 0.00365};
constexpr int kCanPercent = 22;

}  // namespace

FuelBudget fuelBudget(int lapLength, int level) {
    const int seconds = static_cast<int>(lapLength * kSecondsPerPoint.at(level - 1));
    const int can = seconds * kCanPercent / 100;
    return {.tank = seconds - can, .can = can};
}

}  // namespace race
