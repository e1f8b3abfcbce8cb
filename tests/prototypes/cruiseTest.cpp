/*
 * Checks the cruise rules by stepping one object with fixed keys and reading its public state, on
 * a straight track unless a test swaps it. The expected numbers depend on which value a frame
 * computes first, so some tests look at two frames in a row.
 */
#include <gtest/gtest.h>

#include "prototypes/fixtures.hpp"
#include "prototypes/rules/cruise.hpp"

namespace prototypes {
namespace {

class CruiseTest : public testing::Test {
protected:
    engine::Random random{1};
    Cruise cruise{steadyTrack(), random};
};

TEST_F(CruiseTest, TheRoadCreepsAtRestAndTheWheelsFollowTheSpeedAFrameLate) {
    run(cruise, kBrake, 30);
    EXPECT_EQ(cruise.speed.person, 0);
    EXPECT_EQ(cruise.speed.road, 0.5);

    cruise.speed.person = 2.5;
    cruise.step(kIdle);
    EXPECT_EQ(cruise.gear, 1);
    cruise.step(kIdle);
    EXPECT_EQ(cruise.gear, 3);

    run(cruise, kThrottle, 91);
    EXPECT_EQ(cruise.speed.road, 4);
    EXPECT_EQ(cruise.gear, 4);
}

TEST_F(CruiseTest, TheCarIsDrawnBeyondTheLimitOnceAndBouncesBack) {
    cruise.speed.person = 5;
    run(cruise, kRight, 22);
    // The picture was placed from an x of 220, while x itself is already thrown back by 30 to 190
    // and the speed cut from 5 to 4.5.
    EXPECT_EQ(cruise.person, (engine::Vec2{320 + 220, 640 - 25 * 3}));
    EXPECT_EQ(cruise.x, 190);
    EXPECT_EQ(cruise.speed.person, 4.5);
}

TEST_F(CruiseTest, ABendPushesFromTheNextFrameOn) {
    cruise.road.track = steadyTrack(400);
    cruise.step(kIdle);
    EXPECT_EQ(cruise.x, 0);
    cruise.step(kLeft);
    EXPECT_DOUBLE_EQ(cruise.x, -2.4);
}

TEST_F(CruiseTest, OnlyAnOpponentThatEntersAtTheHorizonIsANewOne) {
    Cruise::Opponent& opponent = cruise.enemy.front();
    const Cruise::Opponent before = opponent;
    cruise.step(kIdle);
    EXPECT_EQ(opponent.acell, 89);
    EXPECT_EQ(opponent.tint, before.tint);
    // A lane lies 130 off the centre at scale 1; at 89/60 that makes about 193, to the left for
    // lane 1.
    EXPECT_NEAR(opponent.position.x, 320 + (before.faixa == 1 ? -130 : 130) * 89 / 60.0, 1e-9);

    cruise.speed.person = 5;
    cruise.step(kIdle);
    EXPECT_EQ(opponent.tint.g, 1);
    EXPECT_DOUBLE_EQ(opponent.scale, 1 / 60.0);
}

}  // namespace
}  // namespace prototypes
