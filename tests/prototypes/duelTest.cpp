/*
 * Checks the duel rules, mostly through tables of cases that each start a fresh duel, so no case
 * inherits the speed or place of another. driving sets the speed directly and moves the opponent
 * away, so that a single frame is enough to see one rule at work. The last test covers the
 * crossing of quads alone.
 */
#include <gtest/gtest.h>

#include "prototypes/fixtures.hpp"
#include "prototypes/rules/duel.hpp"

namespace prototypes {
namespace {

using Mode = Duel::Mode;

class DuelTest : public testing::Test {
protected:
    /// Under way, with the opponent far off.
    Duel driving(double speed, int bend = 0) {
        Duel duel(steadyTrack(bend), random);
        duel.speed.person = speed;
        duel.enemy.acell = 20;
        return duel;
    }

    engine::Random random{1};
};

TEST_F(DuelTest, ThePedalsWorkBetweenRestAndTopSpeed) {
    Duel duel = driving(0);
    // Throttle adds 0.03 a frame: 173 frames give 5.19, and the next stops at 5.2 instead of 5.22.
    // The brake takes 0.06: 86 frames leave 0.04, and the next stops at 0.
    run(duel, kThrottle, 173);
    EXPECT_NEAR(duel.speed.person, 5.19, 1e-9);
    duel.step(kThrottle);
    EXPECT_DOUBLE_EQ(duel.speed.person, 5.2);
    run(duel, kBrake, 86);
    EXPECT_NEAR(duel.speed.person, 0.04, 1e-9);
    duel.step(kBrake);
    EXPECT_EQ(duel.speed.person, 0);
}

TEST_F(DuelTest, SteeringHoldsMostOfTheBendsPush) {
    // A pad that is touched but not yet pushed to a side: its case below expects the car to stay
    // put against the whole bend.
    Press undecided;
    undecided.onAxis({engine::AxisEvent::Phase::began, 0});
    struct Case {
        Press press;
        double x;
        int frame;
    };
    // At this speed the bend pushes by 1.
    for (const auto& [press, x, frame] :
         {Case{kIdle, -1, 10}, {kLeft, -2.8, 11}, {kRight, 2, 12}, {undecided, 0, 10}}) {
        // Steering moves the car by 2.4 and lets only 0.4 of the push of 1 through: left gives
        // -2.4 - 0.4 = -2.8, right 2.4 - 0.4 = 2.
        Duel duel = driving(4, 250);
        duel.step(press);
        EXPECT_NEAR(duel.x, x, 1e-9);
        EXPECT_EQ(duel.person.frame(), frame);
        EXPECT_EQ(duel.enemy.frame(), 9);
    }
}

TEST_F(DuelTest, EachCameraHasItsOwnRulesOffTheRoad) {
    struct Case {
        Mode mode;
        double x, movedBy, speed;
    };
    // In the chase view going past -170 or 155 costs 0.5 of speed, while -356 and 376 throw the
    // car back by 10 with no loss of speed. In the fixed view a single edge does both, for 1.5 of
    // speed.
    for (const auto [mode, x, movedBy, speed] : {Case{Mode::chase, -170, 0, 4},
                                                 {Mode::chase, -171, 0, 3.5},
                                                 {Mode::chase, -356, 10, 4},
                                                 {Mode::chase, 155, 0, 4},
                                                 {Mode::chase, 156, 0, 3.5},
                                                 {Mode::chase, 376, -10, 4},
                                                 {Mode::fixed, -216, 0, 4},
                                                 {Mode::fixed, -217, 10, 2.5},
                                                 {Mode::fixed, 220, 0, 4},
                                                 {Mode::fixed, 221, -10, 2.5}}) {
        Duel duel = driving(4);
        duel.mode = mode;
        duel.x = x;
        duel.step(kIdle);
        EXPECT_EQ(duel.x, x + movedBy) << x;
        EXPECT_EQ(duel.speed.person, speed) << x;
    }
}

TEST_F(DuelTest, TheOpponentComesFromBehindInTheOtherLane) {
    struct Case {
        Mode mode;
        double x;
        int lane;
    };
    for (const auto [mode, x, lane] :
         {Case{Mode::chase, 50, 1}, {Mode::chase, 0, 2}, {Mode::fixed, 0, 1}, {Mode::fixed, -50, 2}}) {
        // Not made by driving, which would put the opponent at 20 and hide where it first enters.
        Duel duel(steadyTrack(), random);
        duel.mode = mode;
        duel.x = x;
        duel.step(kIdle);
        EXPECT_EQ(duel.enemy.faixa, lane) << x;
        EXPECT_DOUBLE_EQ(duel.enemy.scale, 1);
        EXPECT_TRUE(duel.enemy.coversPlayer);
    }
}

TEST_F(DuelTest, AnOpponentIsPassedInTheOtherLaneAndStopsThePlayerInItsOwn) {
    for (const int lane : {1, 2}) {
        Duel duel = driving(Duel::kTopSpeed);
        duel.x = 110;
        duel.enemy.faixa = lane;
        run(duel, kIdle, 84);
        EXPECT_EQ(duel.speed.person, lane == 1 ? Duel::kTopSpeed : 0);
        // Behind an opponent in its own lane the player has stopped, so nothing was passed.
        if (lane == 2) continue;
        EXPECT_EQ(duel.enemy.acell, 1);
        EXPECT_FALSE(duel.enemy.coversPlayer);
    }
}

TEST(Quads, TouchOnlyWhereEdgesCross) {
    const auto square = [](double x, double y, double side) {
        return core::Quad{{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}};
    };
    const core::Quad big = square(0, 0, 10);
    EXPECT_TRUE(core::quadsCross(big, square(5, 5, 10)));
    EXPECT_FALSE(core::quadsCross(big, square(2, 3, 4)));
    // Squares that merely share the side x = 10 do not count, nor does one wholly inside the
    // other.
    EXPECT_FALSE(core::quadsCross(big, square(10, 0, 10)));
}

}  // namespace
}  // namespace prototypes
