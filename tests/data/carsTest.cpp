/*
 * Checks the shipped car table against what the game needs from it. Every car has four versions of
 * each stat, and its level is the whole part of the first version's category. The tests hold
 * upgrades within that level, ask for enough models at each level, and keep the first rows cheap.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/shipped.hpp"

namespace shipped {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Le;

std::array<double, 4> versions(const nlohmann::json& car, const char* stat) {
    // Converting to an array of four throws if the list is shorter.
    return car.at(stat).at("version");
}

int levelOf(const nlohmann::json& car) {
    return static_cast<int>(versions(car, "category").front());
}

TEST(Cars, VersionsImproveWithinOneLevelAndFitTheStatBars) {
    std::set<std::string> names;
    for (const auto& car : table("car")) {
        SCOPED_TRACE(car.dump());
        names.insert(car.at("name").get<std::string>());
        for (const auto& [stat, fullBar] : {std::pair{"category", 7.0}, {"acel", 0.5}, {"brake", 0.5}}) {
            EXPECT_THAT(versions(car, stat), Each(AllOf(Gt(0), Le(fullBar))));
            EXPECT_TRUE(std::ranges::is_sorted(versions(car, stat)));
        }
        // With the list sorted, equal whole parts at both ends put all four versions in one level:
        // 3.1 to 3.9 passes, 3.1 to 4.0 does not.
        EXPECT_EQ(static_cast<int>(versions(car, "category").back()), levelOf(car));
        EXPECT_THAT(car.at("gear").get<int>(), AllOf(Ge(4), Le(6)));
        EXPECT_GT(car.at("km").get<int>(), 0);
    }
    // Names are gathered in a set, so a repeated name lowers the count.
    EXPECT_EQ(names.size(), 35);
}

TEST(Cars, EveryLevelHasEnoughModelsForItsTraffic) {
    std::map<int, int> models;
    for (const auto& car : table("car")) ++models[levelOf(car)];
    // A level without cars reads as 0 here and fails.
    for (int level = 1; level <= 7; ++level) EXPECT_GE(models[level], 4) << "level " << level;
}

// The tutorial points at one of the first nine, and only level 1 costs less than a new player has.
TEST(Cars, TheTutorialSuggestsOnlyAffordableCars) {
    const auto cars = table("car");
    // Row order matters: a car of a higher level moved into the first nine rows breaks this.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(levelOf(cars.at(i)), 1) << "car " << i + 1;
}

}  // namespace
}  // namespace shipped
