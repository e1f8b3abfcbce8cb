/*
 * Drives the on-screen stick with touches and keys and checks the speed, direction and knob it
 * reports, and the combos it recognises. Touches are given as offsets from the centre of the pad,
 * and each is followed by a frame before anything is read. The step text and the combo number both
 * depend on time, so the later tests wait between pushes.
 */
#include <gmock/gmock.h>

#include "kit/joyStick.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::KeyPhase;
using engine::TouchPhase;
using engine::Vec2;
using kit::Stick;

class JoyStick : public testing::Test, public support::TestRuntime {
protected:
    static constexpr Vec2 kBase{150, 820};

    void push(Vec2 offset) {
        touch(TouchPhase::moved, kBase + offset);
        step();
    }
    /// Directions as on a number pad, a frame each; 5 lifts the finger.
    void play(std::string_view moves) {
        for (const char move : moves) {
            // For '6' the division of 5 by 3 gives row 1, column 2, hence the offset (60, 0) to
            // the right. Row 0 holds 1 to 3 and points down, since y grows downwards.
            const auto [row, column] = std::div(move - '1', 3);
            touch(move == '5' ? TouchPhase::ended : TouchPhase::moved, kBase + Vec2{column - 1.0, 1.0 - row} * 60);
            step();
        }
    }
    // Relies on the knob being the last object drawn.
    Vec2 knob() { return tree().back().anchor - kBase; }
    /// The hidden text that shows the directions taken.
    std::string steps() {
        for (const auto& child : stage().children()) {
            if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) return text->text();
        }
        return "no debug text";
    }

    Stick stick{stage()};
};

TEST_F(JoyStick, AnalogSpeedGrowsWithThePushAndFlagsLastUntilTheFingerLeaves) {
    stick.create();
    stick.setSpeed(10);
    push({10, 0});
    // A push of 10 moves the knob but is too small to give any speed.
    EXPECT_EQ(stick.getSpeed(), Vec2{});
    EXPECT_EQ(knob(), (Vec2{10, 0}));

    push({150, 0});
    EXPECT_EQ(stick.getSpeed(), (Vec2{10, 0}));
    // The knob stops 100 from the centre, however far the finger goes.
    EXPECT_EQ(knob(), (Vec2{100, 0}));

    push({-60, 30});
    push({300, 0});  // Beyond its half of the pad, where the stick freezes.
    // Still the speed of the push before: 7.5 long, three quarters of the full 10, with the 2 to 1
    // slope of (-60, 30).
    EXPECT_NEAR(stick.getSpeed().x, -6.708, 1e-3);
    EXPECT_NEAR(stick.getSpeed().y, 3.354, 1e-3);
    EXPECT_EQ(stick.getDirection(), "leftdown");
    // The flags add up over the whole touch: right from the push to 150, left and down from the
    // one after it.
    EXPECT_EQ(stick.getPress(), (Stick::Press{.right = true, .down = true, .left = true}));

    // Either way of ending a touch resets the stick, even far from the pad.
    for (const TouchPhase phase : {TouchPhase::ended, TouchPhase::cancelled}) {
        push({150, 0});
        touch(phase, {600, 100});
        step();
        EXPECT_EQ(stick.getSpeed(), Vec2{});
        EXPECT_EQ(stick.getPress(), Stick::Press{});
    }
}

TEST_F(JoyStick, EightWaysSnapToTheSector) {
    stick.create(Stick::Mode::eightWay);
    // Sectors part at 22.5 degrees: 40 in 100 is 21.8 degrees and stays level, 42 in 100 is 22.8
    // and turns diagonal. A push of 30 is still at rest, while 31 counts.
    const std::pair<Vec2, Vec2> cases[] = {
        {{30, 0}, {0, 0}},     {{100, 40}, {1, 0}},  {{100, 42}, {1, 1}},
        {{100, -42}, {1, -1}}, {{100, -40}, {1, 0}}, {{0, -31}, {0, -1}},
    };
    for (const auto& [offset, speed] : cases) {
        push(offset);
        EXPECT_EQ(stick.getSpeed(), speed) << offset.x << ", " << offset.y;
    }
    // The last push was only 31 long, yet the knob sits at 75.
    EXPECT_NEAR(knob().y, -75, 1e-3);
}

TEST_F(JoyStick, LeftAndUpWinAmongTheKeys) {
    stick.create();
    const std::pair<const char*, const char*> cases[] = {
        {"right", "right"}, {"left", "left"}, {"down", "leftdown"}, {"up", "leftup"}};
    // No key is released between the cases, so each one adds to those already down: left beats
    // right, and up beats down.
    for (const auto& [name, direction] : cases) {
        key(name, KeyPhase::down);
        step();
        EXPECT_EQ(stick.getDirection(), direction);
    }

    // Once destroyed, a stick cannot be created again.
    stick.destroy();
    stick.create();
    push({50, 0});
    EXPECT_EQ(stick.getSpeed(), Vec2{});
    EXPECT_TRUE(tree().empty());
}

TEST_F(JoyStick, TheStepsStartAsASpaceAndAreForgottenAtALateRest) {
    stick.create();
    step();
    EXPECT_EQ(steps(), " ");
    play("65");
    EXPECT_EQ(steps(), " right,,");
    wait(400ms);
    EXPECT_EQ(steps(), "");
}

TEST_F(JoyStick, EveryComboIsRecognisedOnce) {
    stick.create();
    // Listed by number, from 1. Longer combos contain shorter ones, as 412369874 does 236, so the
    // number also proves that the whole was matched.
    const char* const combos[] = {"412369874", "632147896", "641236", "463214", "41236", "63214", "63236",
                                  "41214",     "236",       "214",    "656",    "454",   "252",   "28"};
    int number = 0;
    for (const char* moves : combos) {
        play(moves);
        EXPECT_EQ(stick.getSequence(), ++number) << moves;
        // Reading a combo consumes it.
        EXPECT_EQ(stick.getSequence(), std::nullopt);
        // The lift and the pause clear the steps, so that one combo cannot run into the next.
        play("5");
        wait(400ms);
    }
    EXPECT_EQ(console().back(), "14\tdown,up");

    // Together these pushes would be 656, the eleventh combo, but for the pause.
    play("65");
    wait(400ms);
    play("6");
    EXPECT_EQ(stick.getSequence(), std::nullopt) << "the second push came too late";
}

}  // namespace
