#include "race/rules/lineUp.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace race {
namespace {

constexpr std::array kVersions{1, 2, 3, 4};
constexpr int kRivalModel = 10;
constexpr std::array kRivalCars{CarRef{kRivalModel, 2}, CarRef{kRivalModel, 4}};

class Draw {
public:
    Draw(CarRef player, engine::Random& random) : taken_{player}, random_(random) {}

    bool anyFree(std::span<const int> models) const {
        return std::ranges::any_of(models, [this](int model) {
            return std::ranges::any_of(kVersions, [&](int version) { return isFree({model, version}); });
        });
    }

    CarRef trafficCar(std::span<const int> models) {
        return takeFirstFree([&] { return CarRef{random_.pick(models), random_.pick(kVersions)}; });
    }

    CarRef rivalCar() {
        const auto& [first, second] = kRivalCars;
        if (!isFree(first) && !isFree(second)) return taken_.front() == first ? second : first;
        return takeFirstFree([this] { return random_.pick(kRivalCars); });
    }

private:
    bool isFree(CarRef car) const { return std::ranges::find(taken_, car) == taken_.end(); }

    CarRef takeFirstFree(auto draw) {
        CarRef car = draw();
        while (!isFree(car)) car = draw();
        return taken_.emplace_back(car);
    }

    std::vector<CarRef> taken_;  // The player's first.
    engine::Random& random_;
};

}  // namespace

std::array<CarRef, kOpponents> drawLineUp(std::span<const double> categories, int level, CarRef player,
                                          engine::Random& random) {
    std::vector<int> everyModel;
    std::vector<int> pool;
    for (int model = 1; model <= std::ssize(categories); ++model) {
        everyModel.push_back(model);
        const double modelLevel = std::floor(categories[model - 1]);
        if (modelLevel == level || modelLevel == level - 1) pool.push_back(model);
    }

    Draw draw(player, random);
    std::array<CarRef, kOpponents> cars;
    for (std::size_t slot = 0; slot < kOpponents; ++slot) {
        cars[slot] = slot == kRivalSlot ? draw.rivalCar() : draw.trafficCar(draw.anyFree(pool) ? pool : everyModel);
    }
    return cars;
}

}  // namespace race
