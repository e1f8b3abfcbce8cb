/*
 * Checks how a carousel slides between pages 640 points wide and where it comes to rest.
 */
#include <gmock/gmock.h>

#include "game/carousel.hpp"

namespace game {
namespace {

TEST(PageSlide, StopsSevenShortGoingRightAndArrivesGoingLeft) {
    PageSlide slide(3, 0);
    const auto settle = [&] {
        std::vector<int> path;
        while (!slide.atRest()) {
            slide.advance();
            path.push_back(slide.x());
        }
        return path;
    };

    slide.turn(+1);
    EXPECT_EQ(slide.page(), 2);
    const auto path = settle();
    // Each step is an eighth of the distance left, rounded down: 640 / 8 = 80, 560 / 8 = 70, 490 /
    // 8 = 61. At 633 the remaining 7 give a step of 0, which ends the slide.
    EXPECT_THAT(std::vector(path.begin(), path.begin() + 4), testing::ElementsAre(80, 150, 211, 264));
    EXPECT_EQ(path.size(), 38);
    EXPECT_EQ(slide.x(), 633);

    slide.turn(+1);
    slide.turn(+1);
    EXPECT_EQ(settle().back(), 1273);
    // Two turns reach the first page; the third changes nothing.
    for (int tap = 0; tap < 3; ++tap) slide.turn(-1);
    EXPECT_EQ(settle().back(), 0);
}

TEST(PageSlide, AStoredOffsetLandsOnAPage) {
    const int cases[][3] = {{3, 700, 2}, {3, 99'999, 3}, {3, -640, 1}, {0, 640, 1}};
    for (const auto& [pages, offset, page] : cases) {
        const PageSlide slide(pages, offset);
        EXPECT_TRUE(slide.page() == page && slide.x() == (page - 1) * 640) << offset;
    }
}

}  // namespace
}  // namespace game
