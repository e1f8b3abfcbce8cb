/*
 * Checks the race rules one step at a time on a bare race, with no scene around it. A test sets
 * the player's state by hand, calls a single pedal or steering step or rolls the road, and reads
 * the state back. roll takes the speed to roll at, so a test decides whether earlier losses carry
 * over.
 */
#include <gmock/gmock.h>

#include "race/rulesFixture.hpp"

namespace race {
namespace {

TEST(Driving, PedalsChangeTheSpeedUnlessPaused) {
    struct Case {
        Pedal pedal;
        bool pause;
        bool debug;
        double speed;
    };
    const Case cases[]{{Pedal::throttle, false, false, 10.15}, {Pedal::brake, false, false, 9.6},
                       {Pedal::released, false, false, 9.99},  {Pedal::otherKey, false, false, 10},
                       {Pedal::released, false, true, 10},     {Pedal::throttle, true, false, 10}};
    for (const Case& c : cases) {
        BareRace bare({.debug = c.debug});
        bare.race.pause = c.pause;
        bare.player.speed = 10;
        bare.race.pedalStep(c.pedal);
        EXPECT_DOUBLE_EQ(bare.player.speed, c.speed);
        // The throttle revs the engine even in the paused case, where the speed holds.
        EXPECT_EQ(bare.player.gearbox.rpm, c.pedal == Pedal::throttle ? 3 : 0);
    }
}

TEST(Driving, ABendPushesOutwardAndSteeringHoldsMostOfIt) {
    BareRace bare({.fator = std::vector<double>(1000, 0.01)});
    bare.roll(20);
    // About 0.33. Steering lets 0.3 of it through: right ends near 4.90, left near -5.10.
    const double force = 36 * 1.0174525 * 3 * 0.003;
    const std::pair<Side, double> cases[]{
        {Side::none, -force}, {Side::right, 5 - 0.3 * force}, {Side::left, -5 - 0.3 * force}};
    for (const auto& [side, x] : cases) {
        // The steps add to x, so each case starts again from the middle.
        bare.player.x = 0;
        bare.race.steeringStep(side);
        EXPECT_NEAR(bare.player.x, x, 1e-6);
    }
}

TEST(Driving, TheVergePushesBackEveryFrameButSoundsOnce) {
    BareRace bare;
    bare.player.x = -150;
    bare.roll(20);
    // Rolling at the player's own speed keeps what the verge has already taken from it.
    bare.roll(bare.player.speed);
    bare.roll(bare.player.speed);
    EXPECT_EQ(bare.player.x, -130);
    EXPECT_EQ(bare.player.speed, 16);
    EXPECT_EQ(bare.log.count("left road"), 1);
}

TEST(Driving, DevelopmentModeHasNoBendPushAndNoVerge) {
    BareRace bare({.fator = std::vector<double>(1000, 0.5), .debug = true});
    bare.player.x = 200;
    bare.roll(20);
    bare.race.steeringStep(Side::none);
    EXPECT_EQ(bare.player.x, 200);
    EXPECT_EQ(bare.player.speed, 20);
}

TEST(Gearbox, GearsFollowTheSpeedAFrameLateAndShiftsThrowTheRevs) {
    BareRace bare;
    const Gearbox& box = bare.player.gearbox;
    const auto gearAt = [&](double shareOfTop) {
        // Two frames, since the gear answers to the speed of the frame before.
        bare.roll(shareOfTop * 21.4);
        bare.roll(shareOfTop * 21.4);
        return box.gear;
    };
    EXPECT_EQ(gearAt(0.19), 1);
    EXPECT_EQ(box.rpm, 7);
    EXPECT_EQ(gearAt(0.21), 2);
    EXPECT_EQ(box.rpm, 0);
    EXPECT_EQ(gearAt(2), 5);
    EXPECT_DOUBLE_EQ(box.view, 200);
    EXPECT_EQ(gearAt(0.5), 3);
    // Shifting up from 1 to 2 dropped the revs to 0; shifting down from 5 to 3 throws them to 50.
    EXPECT_EQ(box.rpm, 50);
    EXPECT_THAT(bare.log.engineNotes, testing::ElementsAre(1, 5));
}

TEST(Collision, OnlyCrossingEdgesCount) {
    const auto box = [](double left, double top, double right, double bottom) {
        return Quad{{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    };
    EXPECT_TRUE(core::quadsCross(box(0, 0, 10, 10), box(5, 5, 15, 15)));
    EXPECT_FALSE(core::quadsCross(box(0, 0, 10, 10), box(2, 2, 8, 8)));
    EXPECT_FALSE(core::quadsCross(box(0, 0, 10, 10), box(10, 2, 20, 8)));

    const Vec2 topLeft = carQuad({.size = {56, 100}, .centre = {320, 690}})[0];
    // Half of 56 is 28: 0.7071 of it is 19.8, and 6 more puts the corner at about 294.2. In the
    // same way y is 690 - 35.4 - 10, about 644.6.
    EXPECT_NEAR(topLeft.x, 320 - 0.7071 * 28 - 6, 0.01);
    EXPECT_NEAR(topLeft.y, 690 - 0.7071 * 50 - 10, 0.01);
}

}  // namespace
}  // namespace race
