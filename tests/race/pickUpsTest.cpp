/*
 * Checks when props are released along a lap and what happens when the car or an opponent meets
 * them. Most tests drive a BareRace frame by frame and read the outcome from its event log and the
 * player's speed and position. The release points are also run on their own against a moving road,
 * to show which ones are skipped.
 */
#include <gmock/gmock.h>

#include "race/rulesFixture.hpp"

namespace race {
namespace {

using testing::ElementsAre;

TEST(FuelBudget, ShrinksWithTheLevel) {
    const std::array<int, 3> cases[]{{1, 51, 14}, {4, 37, 10}, {7, 29, 7}};
    for (const auto& [level, tank, can] : cases) {
        EXPECT_EQ(fuelBudget(10000, level).tank, tank);
        EXPECT_EQ(fuelBudget(10000, level).can, can);
    }
}

/// The points that release something over one lap, when those in `busy` find their prop still on the road.
std::vector<int> released(std::vector<int> points, ReleasePoints::AtEnd atEnd, int busy = 0) {
    BareRace bare({.fator = std::vector<double>(1000)});
    ReleasePoints list(points, atEnd);
    std::vector<int> result;
    while (!bare.race.road.advance(17.3)) {
        bare.race.road.layRows();
        if (!list.due(bare.race.road)) continue;
        const int point = points[list.number() - 1];
        // A busy point is left without advance(), so the list has to get past it by itself. The
        // second check drops repeats of the last point, which may come due again when the list
        // stays at its end.
        if (point == busy || (!result.empty() && point == result.back())) continue;
        result.push_back(point);
        list.advance();
    }
    return result;
}

TEST(ReleasePoints, APointThatWentByDoesNotHoldBackTheRest) {
    using enum ReleasePoints::AtEnd;
    // By the time 500 has been released, 400 lies behind the car and is passed over.
    EXPECT_THAT(released({500, 400, 800}, stay), ElementsAre(500, 800)) << "out of order";
    EXPECT_THAT(released({200, 400, 800}, stay, 400), ElementsAre(200, 800)) << "the prop was busy";
    EXPECT_THAT(released({12, 80, 300, 600}, startOver), ElementsAre(300, 600)) << "in view from the start";
    EXPECT_THAT(released({12, 80}, startOver), ElementsAre());
    EXPECT_THAT(released({}, startOver), ElementsAre());
}

TEST(PickUps, ALapBringsThreeHeartsAndEveryCanThatLiesAhead) {
    BareRace bare({.debug = true});
    const Prop& heart = bare.race.pickUps.heart;
    while (bare.race.road.laps() == 1) {
        // Steers into the lane of the heart on show, so that each one is collected during the lap.
        bare.player.x = 10 + (heart.shown ? heart.faixa * kLaneWidth : 0);
        bare.roll(20);
    }
    EXPECT_EQ(bare.log.count("heart"), 3);
    EXPECT_THAT(bare.log.heard, testing::IsSupersetOf({"heart 1", "heart 2", "heart 3"}));
    EXPECT_GE(bare.log.count("fuel"), 3);
}

void layUnderCar(Prop& prop, const PlayerCar& car) {
    prop.release(0.3);
    // Half the length of a car of 100, which puts the prop at its front edge.
    prop.centre.y = car.centre.y - 50;
}

TEST(PickUps, OilSlidesForTenFramesAndThenStillHidesTheCan) {
    BareRace bare;
    PickUps& pickUps = bare.race.pickUps;
    layUnderCar(pickUps.oil, bare.player);
    layUnderCar(pickUps.fuel, bare.player);
    bare.roll(0);
    bare.player.force = 0.5;
    // Ten touches give nine shoves of 5, because roll(0) already made the first one before force
    // was set. The can lies there too, yet no "fuel" is logged in the frames after the oil is
    // spent.
    for (int frame = 0; frame < 20; ++frame) pickUps.collect(bare.player, bare.race.context);
    EXPECT_EQ(bare.log.heard, std::vector<std::string>(10, "oil"));
    EXPECT_EQ(bare.player.x, -9 * 5);
}

TEST(PickUps, WaterSlowsOnce) {
    BareRace bare;
    layUnderCar(bare.race.pickUps.water, bare.player);
    bare.roll(5);
    // roll() overwrites the speed, so the current one is passed back in to show that a second
    // frame in the water takes nothing more off.
    bare.roll(bare.player.speed);
    EXPECT_EQ(bare.player.speed, 4);
    EXPECT_THAT(bare.log.heard, ElementsAre("water"));
}

TEST(PickUps, AnOpponentShovesTheCanAlongTheRoad) {
    BareRace bare;
    Prop& can = bare.race.pickUps.fuel;
    can.release(0);
    // The can is at 400, so 201 and 599 are 199 away and push it by 5, while 200 is exactly 200
    // away and leaves it alone.
    const std::pair<double, double> cases[]{{201, 405}, {599, 395}, {200, 400}};
    for (const auto& [opponentY, canY] : cases) {
        can.centre = {320, 400};
        bare.race.pickUps.makeWayFor({.centre = {320, opponentY}});
        EXPECT_EQ(can.centre.y, canY);
    }
}

}  // namespace
}  // namespace race
