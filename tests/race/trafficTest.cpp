/*
 * Checks how the opponents are chosen, how they enter the road and what contact or passing does.
 * The line-up tests call drawLineUp() directly with made-up categories. The others place the
 * player at a chosen offset each frame, usually after closeIn() has brought a slot within reach
 * and emptied the log. Their distances rest on cars of 56 by 100.
 */
#include <set>

#include <gmock/gmock.h>

#include "race/rulesFixture.hpp"

namespace race {
namespace {

using testing::ElementsAre;

TEST(LineUp, ComesFromTheLevelsModelsWithNoTwoCarsAlike) {
    std::vector<double> categories(35, 6);
    categories[0] = 2.9;
    categories[1] = 3.5;
    categories[2] = 1.9;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random random(seed);
        const auto cars = drawLineUp(categories, 3, {1, 1}, random);
        // The player's own car is in the set from the start, so an opponent that copies it fails
        // as a duplicate.
        std::set<std::pair<int, int>> seen{{1, 1}};
        for (std::size_t slot = 0; slot < kOpponents; ++slot) {
            EXPECT_TRUE(seen.emplace(cars[slot].car, cars[slot].version).second);
            // Car numbers start at 1: categories 2.9 and 3.5 let cars 1 and 2 in at level 3, while
            // 1.9 keeps car 3 out.
            EXPECT_TRUE(slot == kRivalSlot ? cars[slot].car == 10 : cars[slot].car <= 2);
        }
    }
}

TEST(LineUp, EndsWhenThePoolIsEmptyOrTheRivalsCarsAreTaken) {
    // At level 1 no category fits and the pool is empty. At level 3 it holds only car 10, the
    // model the rival and the player both use.
    for (const int level : {1, 3}) {
        std::vector<double> categories(35, 7);
        categories[9] = 3;
        engine::Random random(1);
        EXPECT_EQ(drawLineUp(categories, level, {10, 2}, random)[kRivalSlot], (CarRef{10, 4}));
    }
}

class TrafficTest : public testing::Test, protected BareRace {
protected:
    const Opponent& opponent(std::size_t slot) const { return race.traffic.opponents()[slot]; }

    void step(double speed, double x) {
        player.x = x;
        roll(speed);
        race.trafficStep();
    }

    /// Runs at speed 20 beside the road's lanes until the opponent is so far ahead, and gives the offset of its lane.
    double closeIn(std::size_t slot, double gap) {
        do {
            // An offset of 1000 is far outside the lanes, so no car is touched on the way.
            step(20, 1000);
        } while (!opponent(slot).shown || opponent(slot).centre.y < player.centre.y - gap);
        log.heard.clear();
        return opponent(slot).faixa * kLaneWidth;
    }
};

TEST_F(TrafficTest, TheSecondSlotComesOnStep45AndTheNextOnceThereIsRoom) {
    for (int i = 0; i < 44; ++i) step(20, 0);
    EXPECT_FALSE(opponent(1).shown);
    step(20, 0);
    EXPECT_TRUE(opponent(1).shown);
    while (!opponent(2).shown) step(20, 0);
    EXPECT_NEAR(distance(opponent(1), opponent(2)), 504, 4);
}

TEST_F(TrafficTest, ACarThatGetsAwayComesBackFromBehindClearOfThePlayer) {
    // The player stands still on the left, so the cars that come back must keep to lanes 0 and 1.
    // Only the rival may use lane -1.
    for (int i = 0; i < 2000; ++i) step(0, -125);
    for (const Opponent& car : race.traffic.opponents()) {
        EXPECT_TRUE(car.passed);
        EXPECT_GE(car.faixa, &car == &opponent(kRivalSlot) ? -1 : 0);
    }
    EXPECT_EQ(log.count("near miss"), 0) << "being overtaken pays nothing";
}

TEST_F(TrafficTest, RunningIntoATailStopsTheCarAndCostsFuelOnce) {
    const double lane = closeIn(1, 95);
    step(20, lane + 10);
    EXPECT_EQ(player.speed, 0);
    // At 14 the player keeps pace with the traffic and stays against the tail, yet the log still
    // holds a single hit.
    step(14, lane + 10);
    EXPECT_THAT(log.heard, ElementsAre("hit 5"));
}

TEST_F(TrafficTest, AScrapeShovesThePlayerAway) {
    const double lane = closeIn(1, 30);
    const double beside = lane > 0 ? -45 : 45;
    step(20, lane + beside);
    // An offset of 45 overlaps a width of 56 by 11. The shove of 20 in the same direction makes it
    // 65, which clears the other car.
    EXPECT_EQ(player.x, lane + beside + std::copysign(20, beside));
    EXPECT_EQ(player.speed, 18);
    EXPECT_THAT(log.heard, ElementsAre("hit 2"));
}

TEST_F(TrafficTest, ANearMissPaysOnceAPass) {
    const double lane = closeIn(1, 100);
    // 60 to the side leaves a gap of 4 between cars 56 wide. The 30 frames carry the player past
    // with a lead of 6 a frame.
    for (int i = 0; i < 30; ++i) step(20, lane + (lane > 0 ? -60 : 60));
    EXPECT_THAT(log.heard, ElementsAre("near miss"));
}

TEST_F(TrafficTest, TheRivalBlocksAndItsPassesCountBothWays) {
    const Opponent& rival = opponent(kRivalSlot);
    const double lane = closeIn(kRivalSlot, 600);
    step(14, lane > 0 ? -90 : 90);
    EXPECT_NEAR(rival.faixa * kLaneWidth, lane + (lane > 0 ? -0.9 : 0.9), 1e-9);

    const auto passAt = [&](double speed) {
        // The side is worked out again on each step, because the rival moves across to block. The
        // loop ends when its passed flag flips, whichever way that goes.
        const bool passed = rival.passed;
        while (rival.passed == passed) step(speed, rival.faixa > 0 ? -120 : 120);
    };
    passAt(21.2);
    passAt(0);
    EXPECT_EQ(log.count("rival +1 3"), 1);
    EXPECT_EQ(log.count("rival -1 7"), 1);
}

}  // namespace
}  // namespace race
