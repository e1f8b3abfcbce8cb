/*
 * Builds a new player's record and keeps the list of owned cars. The constructor starts from the
 * struct's default values, then draws the random parts. levelTable spreads the circuits over the
 * levels by percentage.
 */
#include "core/gameData.hpp"

#include <array>

namespace core {
namespace {

// The tutorial suggests a car that the starting money buys.
constexpr CarRef kDearestFirstCar{9, 2};
constexpr Ticks kSlowestFirstRecord = 12'000;
constexpr std::array kMapColors{3, 5, 7, 1};

}  // namespace

GameData::GameData(const Catalogue& catalogue, engine::Random& random) {
    garage.init.car = random.between(1, kDearestFirstCar.car);
    garage.init.version = random.between(1, kDearestFirstCar.version);
    mapLevel = levelTable(catalogue.circuits.size(), mapDificult);
    maxMapLevel = mapLevel[mapLevel.size()];
    for (int slot = 0; slot < kMaxCircuits; ++slot) {
        hiScore.append(random.between(kRecordBound, kSlowestFirstRecord));
        mapColor.append(kMapColors[slot % kMapColors.size()]);
    }
    lock[1] = false;
}

bool GameData::Garage::owns(CarRef ref) const {
    for (int number = 1; number <= size(); ++number) {
        if ((*this)[number] == ref) return true;
    }
    return false;
}

void GameData::Garage::add(CarRef ref) {
    car.append(ref.car);
    version.append(ref.version);
}

Numbered<int> levelTable(int circuits, const Numbered<int>& shares) {
    Numbered<int> levels(circuits, kMaxLevel);
    int circuit = 1;
    for (int level = 1; level <= shares.size(); ++level) {
        // Rounds to the nearest whole circuit: 30 per cent of 25 gives (750 + 50) / 100 = 8.
        const int count = (circuits * shares[level] + 50) / 100;
        // Stops one short of the end, so the last circuit keeps kMaxLevel from the fill even when
        // the rounded counts add up to more.
        for (int i = 0; i < count && circuit < circuits; ++i) levels[circuit++] = level;
    }
    return levels;
}

}  // namespace core
