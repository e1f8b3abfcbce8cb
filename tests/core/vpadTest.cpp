/*
 * Feeds touches to the on-screen stick, arrows and button, and checks the speed or key events they
 * give. Each control is made on the test stage and keeps its state between touches, so the order
 * of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "core/vpad.hpp"
#include "support/testRuntime.hpp"

namespace core::vpad {
namespace {

using engine::Vec2;
using enum engine::TouchPhase;

class VpadTest : public testing::Test, protected support::TestRuntime {};

TEST_F(VpadTest, TheRingFollowsAFingerInsideItAndLetsGoEvenWhenPaused) {
    const auto stick = newStick(stage(), 96, "ANALOGICO");
    stick->moveTo({200, 200});
    // The finger lands 100 from the centre, outside the radius of 96, and has no effect. Moving in
    // to 30 from the centre then gives 30 / 96 = 0.3125, with no new touch needed.
    touch(began, {300, 200});
    EXPECT_EQ(stick->getSpeed(), Vec2{});
    touch(moved, {230, 200});
    EXPECT_EQ(stick->getSpeed(), (Vec2{0.3125, 0}));
    stick->pause();
    touch(moved, {170, 200});
    EXPECT_EQ(stick->getSpeed(), (Vec2{0.3125, 0}));
    // A pause freezes the speed but must not block the end of a touch, or the stick would stay
    // pushed.
    touch(cancelled, {170, 200});
    EXPECT_EQ(stick->getSpeed(), Vec2{});
}

TEST_F(VpadTest, ArrowsHoldADirectionOnlyWithinTheirBand) {
    const auto stick = newStick(stage(), 170, "");
    stick->moveTo({200, 200});
    stick->axis("horizontal");
    const std::pair<Vec2, double> path[]{{{247, 200}, 1}, {{153, 200}, -1}, {{200, 260}, -1},
                                         {{350, 200}, 0}, {{247, 200}, 1},  {{288, 240}, 0}};
    for (const auto& [point, x] : path) {
        touch(moved, point);
        EXPECT_EQ(stick->getSpeed(), (Vec2{x, 0})) << point.x << ", " << point.y;
    }
}

TEST_F(VpadTest, AButtonActsAsAKeyWhileActive) {
    std::string heard;
    stage().scope().onKey([&](const engine::KeyEvent& key) { heard += key.pressed("A") ? "v" : "^"; });
    const auto button = newButton(stage(), 64, "A");
    button->activate();

    touch(began, {0, 0});
    touch(ended, {300, 300});
    touch(began, {0, 0});
    EXPECT_EQ(button->scaleX, 0.9) << "a finger that slid off must not shrink it twice";
    touch(ended, {0, 0});
    EXPECT_EQ(button->scaleX, 1);
    button->deactivate();
    tap({0, 0});
    // Lifting the finger at (300, 300) sends no key event, hence two presses before the one
    // release. The tap after deactivation adds nothing.
    EXPECT_EQ(heard, "vv^");
}

}  // namespace
}  // namespace core::vpad
