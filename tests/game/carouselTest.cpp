#include <gmock/gmock.h>

#include "game/carousel.hpp"

namespace game {
namespace {

int framesToRest(PageSlide& slide) {
    int frames = 0;
    for (; !slide.atRest(); ++frames) slide.advance();
    return frames;
}

TEST(PageSlide, StopsShortToTheRightAndExactlyToTheLeft) {
    PageSlide slide(3, 0);
    slide.turn(+1);
    EXPECT_EQ(slide.page(), 2);
    EXPECT_EQ(framesToRest(slide), 38);
    EXPECT_EQ(slide.x(), 633);

    slide.turn(-1);
    slide.turn(-1);
    framesToRest(slide);
    EXPECT_EQ(slide.x(), 0);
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
