/*
 * Checks how tracks are generated, how the height is read between marks, and how the road lays out
 * its strips. Generated tracks use a fixed seed, so their limits can be checked closely; the other
 * tests set bends and heights by hand through steadyTrack.
 */
#include <set>

#include <gtest/gtest.h>

#include "prototypes/fixtures.hpp"
#include "prototypes/rules/duel.hpp"

namespace prototypes {
namespace {

TEST(Track, BendsChangeByOneInOddBlocksAndReachTheirLimit) {
    engine::Random random(3);
    const Track track = generateTrack(random, {.bendLimit = 300});
    ASSERT_EQ(track.pathc2.size(), 64001);
    EXPECT_TRUE(track.item.empty());
    EXPECT_EQ(track.curve(0), 0);
    // i / 600 % 2 is 1 in odd blocks and 0 in even ones: from 600 to 1199 the bend may change by 1
    // a point, from 1200 to 1799 it must hold.
    for (int i = 1; i <= Track::max; ++i) ASSERT_LE(std::abs(track.curve(i) - track.curve(i - 1)), i / 600 % 2) << i;
    EXPECT_EQ(std::ranges::min(track.pathc2), -300);
    EXPECT_EQ(std::ranges::max(track.pathc2), 300);
}

TEST(Track, HillsAndRoadsideLeaveBothEndsQuiet) {
    engine::Random random(3);
    const Track track = generateTrack(random, {.bendLimit = 400, .roadside = true});
    ASSERT_EQ(track.pathd2.size(), 641);
    EXPECT_EQ(track.pathd2[2], 0);
    EXPECT_EQ(track.pathd2[638], track.pathd2[640]);
    EXPECT_NEAR(std::ranges::min(track.pathd2), -0.99, 0.0101);
    EXPECT_NEAR(std::ranges::max(track.pathd2), 0.99, 0.0101);

    std::set<int> frames;
    for (int i = 0; i <= Track::max; ++i) {
        const bool quiet = i <= 200 || i >= 63800;
        // A block takes its roadside from its first point, but the first block starts at 201,
        // after the quiet stretch: 450 is compared with 201, 1500 with 1200.
        ASSERT_EQ(track.item[i], quiet ? Roadside{} : track.item[std::max(201, i / 600 * 600)]) << i;
        frames.insert({track.item[i].left, track.item[i].right});
    }
    EXPECT_EQ(*frames.begin(), 1);
    EXPECT_EQ(*frames.rbegin(), 22);
}

TEST(Track, TheHillBlendsBetweenMarksAndAtTheEndTowardsTheFirst) {
    Track track = steadyTrack();
    track.pathd2[5] = track.pathd2[639] = track.pathd2[640] = 1;
    EXPECT_EQ(track.hill(500), 1);
    // Marks lie 100 apart, so 450 is halfway from mark 4, which is 0, to mark 5, which is 1.
    EXPECT_EQ(track.hill(450), 0.5);
    // Past mark 639 the blend goes to the first mark's 0, not to mark 640's 1: 1 - 0.75 = 0.25.
    EXPECT_EQ(track.hill(63975), 0.25);
}

TEST(Road, BendsShiftTheStripsAndHillsStretchThem) {
    Road road(steadyTrack(100, 1), Duel::kPerspective);
    road.advance(0, {.swing = 0.5, .offset = 7});
    EXPECT_NEAR(road.strip(1).left(), 320 - 238.8 - 100 + 50 - 7, 0.01);
    EXPECT_NEAR(road.strip(91).middle, 320 + 50 - 7, 0.01);
    EXPECT_NEAR(road.farthest().right(), 320 + 96 + 48.48 + 50 - 7, 0.01);
    EXPECT_EQ(road.farthest().top, -140);
}

TEST(Road, StartsOverBeforeItsFarthestStripLeavesTheTrack) {
    Road road(steadyTrack(), Duel::kPerspective);
    road.advance(63879, {});
    EXPECT_EQ(road.farthest().point, 63999);
    // The farthest strip lies 120 points ahead, so half a point more would take it past 63999.
    road.advance(0.5, {});
    EXPECT_EQ(road.count, 0);
}

}  // namespace
}  // namespace prototypes
