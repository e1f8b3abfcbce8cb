/*
 * Checks the track from its raw turns to the rows on the screen, then the roadside, the circuit
 * trace and the lap clock. The bends are built once per track, the road advances over them, and
 * props come and go with the points in view. One test replays a race's random draws with a second
 * generator of the same seed, so it depends on the exact order of those draws.
 */
#include <gmock/gmock.h>

#include "race/rules/circuitTrace.hpp"
#include "race/rulesFixture.hpp"

namespace race {
namespace {

TEST(Track, TurnsFallIntoBendBuckets) {
    // The sign of a turn carries over to its bend. From 1.08 on the bend is 0, and 1e300 tries a
    // value no integer type could hold.
    const std::pair<double, double> cases[]{{0, 0},         {0.01, 0.4}, {0.85, 2.1}, {1.075, 2.4},
                                            {-1.075, -2.4}, {1.08, 0},   {-3, 0},     {1e300, 0}};
    for (const auto& [turn, bend] : cases) EXPECT_EQ(bendOf(turn), bend) << turn;
}

TEST(Track, TheLapsEndShowsItsOpeningAgain) {
    std::vector<double> fator(1000);
    fator[0] = fator[15] = 0.85;
    fator[990] = -0.5;
    engine::Random random(1);
    const Track track = buildTrack(fator, {}, random);

    // 1000 points plus 91 more, so that the view can run past the end of the lap.
    ASSERT_EQ(track.points.size(), 1091);
    EXPECT_EQ(track.points[984].direction, 0);
    // From 985 on the bends repeat those from point 0, so 985 and 1000 show fator[0] and
    // fator[15], and the turn at 990 is replaced by the straight of point 6.
    EXPECT_EQ(track.points[985].direction, 2.1);
    EXPECT_EQ(track.points[991].direction, 0);
    EXPECT_EQ(track.points[1000].direction, 2.1);
    // 985 and 991 differ in colour, although the points whose bends they repeat, 0 and 6, both
    // come before the stripe change at 10.
    EXPECT_THAT(track.points[985].color, testing::AnyOf(1, 3));
    EXPECT_THAT(track.points[991].color, testing::AnyOf(5, 7));
}

TEST(Road, ABendMovesFarRowsMostAndTheNearestNever) {
    const BareRace bare({.fator = std::vector<double>(1000, 0.01)});
    const Road& road = bare.race.road;
    EXPECT_EQ(road.row(1), (Vec2{320, 802}));
    // A turn of 0.01 is a bend of 0.4, and 90 rows of it make 36. Rows are 8 apart in height, from
    // 802 at row 1 to 90 at row 90.
    EXPECT_NEAR(road.row(90).x, 320 + 36 * (1 - 0.0174525), 1e-4);
    EXPECT_EQ(road.row(90).y, 90);
    EXPECT_NEAR(road.cx(), 36 * 1.0174525, 1e-4);
    EXPECT_EQ(road.rows()[9].frame, road.rows()[8].frame + 1) << "the stripe changes at point 10";
}

TEST(Road, ALapEndsOnlyBeyondItsLastPoint) {
    BareRace bare({.fator = std::vector<double>(30)});
    Road& road = bare.race.road;
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(road.advance(20));
    road.layRows();
    // Standing exactly on the last point does not end the lap. Rolling back does not either, and
    // the next move forward goes beyond it and starts the count again at 0.
    EXPECT_EQ(road.count(), 30);
    EXPECT_FALSE(road.advance(-5));
    EXPECT_TRUE(road.advance(20));
    EXPECT_EQ(road.count(), 0);
    EXPECT_EQ(road.laps(), 2);
}

TEST(Roadside, TheChequeredLineShowsAtTheStartAndAsTheFinishComesIntoView) {
    BareRace bare({.fator = std::vector<double>(900)});
    const Prop& line = bare.race.roadside.line();
    bare.roll(0);
    EXPECT_TRUE(line.shown);
    EXPECT_EQ(line.centre, (Vec2{320, 610}));

    while (line.shown) bare.roll(20);
    while (!line.shown && bare.race.road.laps() == 1) bare.roll(20);
    // The finish is 900 and the view reaches 90 rows ahead, so the line appears at 810.
    EXPECT_EQ(bare.race.road.count(), 810);
}

// A prop takes about 125 track points to cross the screen, so one prop alone misses every other point of 64.
TEST(Roadside, SceneryStillInViewLetsItsPointGoBy) {
    BareRace bare({.fator = std::vector<double>(1000), .tuning = {.sceneryProps = 1}});
    const SceneryProp& prop = bare.race.roadside.scenery().front();
    bare.roll(0);
    ASSERT_TRUE(prop.shown) << "point 1 is in view from the start";

    std::vector<int> releasedAt;  // The point that came into view.
    bool shown = true;
    while (bare.race.road.laps() == 1) {
        bare.roll(10);
        // The farthest row has just gone past the releasing point, so its number is rounded down
        // to a multiple of 64: 260 / 64 * 64 + 1 is 257.
        if (prop.shown && !shown) releasedAt.push_back(bare.race.road.rows().back().point / 64 * 64 + 1);
        shown = prop.shown;
    }
    // 65 came with 1, and 129 and 193 while the prop was still on the road.
    EXPECT_THAT(releasedAt, testing::ElementsAre(257, 385, 513, 641, 769, 897, 1025));
}

// Changing the order of the draws would deal every circuit anew, and void the records set on it.
TEST(Race, DrawsSceneryThenCarsThenCansThenTheRoad) {
    const BareRace bare({.seed = 7});
    // Each draw below has to match one made by the race, in range as well as in order, or all
    // later values differ.
    engine::Random random(7);
    for (const SceneryProp& prop : bare.race.roadside.scenery()) EXPECT_EQ(prop.picture, random.between(0, 4));
    const auto cars = drawLineUp(std::vector<double>(35, 3), 3, {1, 2}, random);
    for (std::size_t slot = 0; slot < kOpponents; ++slot) {
        EXPECT_EQ(bare.race.traffic.opponents()[slot].car, cars[slot]);
        // The lanes are drawn only after the whole line-up is complete, not car by car.
        EXPECT_EQ(bare.race.traffic.opponents()[slot].faixa, random.between(-1, 1));
    }
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(bare.race.canPoints[i - 1], i * random.between(3000, 4500));
    std::vector<int> hazards;
    for (int point = 0; point <= 20090; ++point) {
        // The result is not compared, but the draw must be made to keep the generator in step with
        // the road's.
        if (point % 128 == 0) random.between(0, 1);
        if (random.between(1, 1000) == 1) hazards.push_back(point);
    }
    EXPECT_EQ(bare.race.road.track().hazards, hazards);
}

TEST(CircuitTrace, ALoopIsLaidAgainstTheCorner) {
    const auto points = traceCircuit(90, std::vector<double>(360, 1), std::vector<double>(360, 1), {400, 100});
    EXPECT_NEAR(std::ranges::min(points, {}, &Vec2::x).x, 400, 1.5);
    EXPECT_NEAR(std::ranges::min(points, {}, &Vec2::y).y, 100, 1.5);
    // A closed loop of 360 steps of 0.3 has a diameter of about 34.4, so its east edge is at
    // 434.4.
    EXPECT_NEAR(points.front().x, 400 + 0.3 * 360 / 3.14159, 1.5) << "heading down and turning right, it starts east";
}

TEST(LapClock, OnlyALapUnderTheBoundIsABestLap) {
    LapClock clock;
    const auto lap = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) clock.tick();
        EXPECT_EQ(clock.endLap(), ticks);
        return clock.best();
    };
    // A lap of 10000 ticks counts as no best at all, and 9999 is the first that does. The later
    // 6000 leaves 5000 in place.
    EXPECT_EQ(lap(10000), std::nullopt);
    EXPECT_EQ(lap(9999), 9999);
    EXPECT_EQ(lap(5000), 5000);
    EXPECT_EQ(lap(6000), 5000);
}

}  // namespace
}  // namespace race
