/*
 * Checks the sprite's movement, spin, pulse, blink and clean-up by passing frames or time and then
 * reading its position, its angle and the tree. The sprite is created in the fixture's
 * constructor, and some tests create it again to see which settings outlive that. Speeds are
 * distances per frame, while pauses, pulses and blinks are given in milliseconds, with 30 frames
 * to 500ms.
 */
#include <gmock/gmock.h>

#include "kit/moduleSprite.hpp"
#include "support/testRuntime.hpp"

namespace {

using engine::Vec2;

class SpriteObject : public testing::Test, public support::TestRuntime {
protected:
    SpriteObject() { sprite.create("data/graphic/kit/fish.png", {128, 88}, 4, {{"swim", {2, 3}}}); }

    // Steps first and reads afterwards, so calls in a row add up: each continues from where the
    // last one stopped.
    Vec2 after(int frames) {
        step(frames);
        return {sprite.getPosX(), sprite.getPosY()};
    }

    kit::Sprite sprite{stage()};
};

TEST_F(SpriteObject, APathHasItsSpeedsItsPausesAndItsLoop) {
    sprite.autoDirection(90);
    // A point's speed is for the leg that leaves it. The leg to {30, 0} runs at 3 and takes 10
    // frames; the next covers 50 at 5, also in 10.
    sprite.addPoint({30, 0}, 5);
    sprite.addPoint({30, 50}, 0, 500ms);
    sprite.addPoint({80, 50}, 0);  // Cannot be a second pause.
    sprite.moveTo();

    EXPECT_EQ(after(10), (Vec2{30, 0})) << "the first leg is run at 3";
    // The sprite has already turned to the leg ahead: downwards is 90, and the 90 given to
    // autoDirection makes 180.
    EXPECT_EQ(sprite.getAngle(), 180);
    EXPECT_EQ(after(10), (Vec2{30, 50}));
    EXPECT_EQ(after(30), (Vec2{30, 50}));
    EXPECT_EQ(after(10), (Vec2{80, 50})) << "it leaves a pause as fast as it came";
    // The loop leads back to the start at the first speed again, with 3 taken off each axis.
    EXPECT_EQ(after(1), (Vec2{77, 47}));
}

TEST_F(SpriteObject, APathWithoutALoopEndsEvenWhenAStepJumpsOverItsPoint) {
    sprite.moveTo();
    sprite.setupMoveTo();
    EXPECT_EQ(after(5), Vec2{}) << "no path yet";

    sprite.create("data/graphic/gui/coin.png");
    sprite.SetLoop(false);
    sprite.addPoint({31.5, 31.5}, 3);
    sprite.moveTo();
    // Steps of 3 go from 30 to 33 and never meet 31.5. Passing the point has to count as reaching
    // it, and the sprite stays at 33 without being pulled back.
    EXPECT_EQ(after(100), (Vec2{33, 33}));
}

TEST_F(SpriteObject, OneMadeAnewDuringAPauseSetsOffFromTheStart) {
    sprite.autoDirection(90);
    sprite.addPoint({30, 0}, 3);
    sprite.addPoint({30, 30}, 0, 5000ms);
    sprite.moveTo();
    ASSERT_EQ(after(30), (Vec2{30, 30}));

    // Ten frames into a pause of five seconds. The path survives the new create, but neither the
    // rest of the pause nor the turning does: five frames at 3 give 15, and the angle stays 0.
    sprite.create("data/graphic/gui/coin.png");
    sprite.moveTo();
    EXPECT_EQ(after(5), (Vec2{15, 0}));
    EXPECT_EQ(sprite.getAngle(), 0);
}

TEST_F(SpriteObject, SpinsAddUpAndWrapToTheBound) {
    sprite.rotation(359);
    sprite.rotate(7);
    step();
    // Going past 360 gives the bound, not the remainder: 359 + 7 is 366 and becomes 0, not 6.
    EXPECT_EQ(sprite.getAngle(), 0);
    sprite.rotate(-7);
    step();
    // The figure fits two spins running together, both now at -7: the first goes below 0 and is
    // set to 360, the second takes it to 353.
    EXPECT_EQ(sprite.getAngle(), 353);
}

TEST_F(SpriteObject, ItPulsesBetweenFullAndSmallerWhateverItsScale) {
    sprite.scale(2);
    sprite.reduction(5);
    sprite.pulse(100ms);
    wait(200ms);
    EXPECT_EQ(tree()[0].bounds.width(), 128);
    sprite.pulseCancel();
    wait(1000ms);
    // The pulse sets the drawn size outright, so the scale of 2 shows in neither width. Cancelling
    // leaves the smaller size of 0.8. The collision box still follows the scale, with a reduction
    // of 5 * 2 = 10.
    EXPECT_DOUBLE_EQ(tree()[0].bounds.width(), 128 * 0.8);
    EXPECT_EQ(sprite.collisionBox().reduction_L, 10);
}

TEST_F(SpriteObject, ACancelledBlinkLeavesItHidden) {
    std::string seen;
    const auto watch = [&](int beats) {
        for (; beats > 0; --beats) {
            wait(100ms);
            seen += tree().empty() ? '.' : '#';
        }
    };
    sprite.blink(100ms);
    watch(3);
    // The cancel comes on a visible beat and hides the sprite all the same, until isVisible(true)
    // brings it back.
    sprite.blinkCancel();
    watch(2);
    sprite.isVisible(true);
    watch(2);
    EXPECT_EQ(seen, "#.#..##");
}

TEST_F(SpriteObject, NothingRunsAfterDestroy) {
    sprite.setSequence("swim");
    step();
    EXPECT_EQ(tree()[0].frame, 3);
    sprite.rotate(1);
    sprite.destroy();
    // Pulse and path are started on a destroyed sprite and must leave no timer behind; debug, by
    // contrast, still draws.
    sprite.pulse(10ms);
    sprite.addPoint({50, 0}, 3);
    sprite.moveTo();
    EXPECT_EQ(after(5), Vec2{});
    EXPECT_EQ(runtime().timers.size(), 0u);
    EXPECT_TRUE(tree().empty());
    sprite.debug();
    EXPECT_EQ(tree().size(), 8u);
}

TEST_F(SpriteObject, AMissingPictureIsAnErrorThatNamesIt) {
    EXPECT_THAT([&] { sprite.create("data/none.png"); },
                testing::ThrowsMessage<std::runtime_error>("ERROR \n\nImage not found\ndata/none.png\n"));
}

}  // namespace
