#include <gmock/gmock.h>

#include "host/video/agePresenter.hpp"

namespace {

using engine::Box;
using testing::UnorderedElementsAreArray;

const Box kCar{10, 10, 20, 20};
const Box kCarBefore{8, 10, 18, 20};
const Box kClock{100, 0, 120, 10};
const Box kTrail{300, 300, 310, 310};

// The window shows frames of a car that moves a little, a clock that ticks and a trail far from both; the boxes of
// the frames shown are the last first.
TEST(BoxesDue, ABackBufferGetsWhatItMissedSinceItWasShown) {
    const host::ShownBoxes shown{{kCarBefore}, {kClock}, {kTrail}};
    const struct {
        const char* what;
        int age;
        std::vector<Box> undrawn;
        bool known;
        std::vector<Box> due;
    } cases[] = {
        {"a new buffer", 0, {}, false, {}},
        {"the last frame shown", 1, {}, true, {kCar}},
        {"the one before, which missed where the car was", 2, {}, true, {kCar.united(kCarBefore)}},
        {"three frames ago", 3, {}, true, {kCar.united(kCarBefore), kClock}},
        {"as old as all that is kept", 4, {}, true, {kCar.united(kCarBefore), kClock, kTrail}},
        {"older than that", 5, {}, false, {}},
        {"a frame drawn there and not swapped in", 1, {kTrail}, true, {kCar, kTrail}},
    };
    for (const auto& [what, age, undrawn, known, due] : cases) {
        std::vector<Box> found{kClock};
        EXPECT_EQ(host::boxesDue(std::vector{kCar}, undrawn, shown, age, found), known) << what;
        EXPECT_THAT(found, UnorderedElementsAreArray(due)) << what;
    }
}

// Boxes that overlap only through a third are joined all the same, so that no pixel is drawn twice.
TEST(BoxesDue, JoinsBoxesThatOverlapByWayOfAnother) {
    const host::ShownBoxes shown{{Box{0, 0, 10, 10}, Box{50, 50, 60, 60}}};
    std::vector<Box> due;
    ASSERT_TRUE(host::boxesDue(std::vector{Box{5, 5, 55, 55}}, {}, shown, 2, due));
    EXPECT_THAT(due, UnorderedElementsAreArray({Box{0, 0, 60, 60}}));
}

}  // namespace
