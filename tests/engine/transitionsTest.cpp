/*
 * Animates objects on the stage and checks their values at chosen frames and when their
 * completions are called. A transition runs from the value at its start to the given one, with
 * 1000 ms making 60 frames. Stopping it or removing its object drops the completion.
 */
#include "engine/engineTest.hpp"

namespace engine {
namespace {

class TransitionsTest : public EngineTest {
protected:
    Handle<Rect> box = stage().addRect({10, 10}, {.x = 100, .y = 7});
};

TEST_F(TransitionsTest, SeveralRunOnOneObjectAndLandExactly) {
    box->animate({.x = 200.1, .time = 1000ms}, stamps("moved"));
    // scaleY overrides scale for that axis. Halfway, inQuad gives 0.25, so scaleX is 1 + 2 × 0.25
    // = 1.5 and scaleY is 1 + 4 × 0.25 = 2.
    box->animate({.scale = 3, .scaleY = 5, .time = 1000ms, .easing = easing::inQuad});
    step(30);
    EXPECT_DOUBLE_EQ(box->x, 150.05);
    EXPECT_DOUBLE_EQ(box->scaleX, 1.5);
    EXPECT_DOUBLE_EQ(box->scaleY, 2);
    step(60);
    EXPECT_EQ(box->position(), (Vec2{200.1, 7}));
    EXPECT_THAT(takeLog(), ElementsAre("moved@60"));
}

TEST_F(TransitionsTest, ADelayedOneStartsFromWhereTheObjectThenIs) {
    box->animate({.x = 0, .time = 1000ms, .delay = 500ms}, stamps("done"));
    step(10);
    // Set during the delay of 30 frames, so the motion starts from 600 and is at 300 halfway, in
    // frame 60.
    box->x = 600;
    step(50);
    EXPECT_DOUBLE_EQ(box->x, 300);
    step(60);
    EXPECT_THAT(takeLog(), ElementsAre("done@90"));
}

TEST_F(TransitionsTest, RepeatsStartFromTheSamePlace) {
    box->animate({.x = 160, .time = 100ms, .times = 3}, stamps("done"));
    box->blink(1000ms);
    // A run takes 6 frames, so frame 7 is the first of the second run: 100 + 60 / 6 = 110.
    step(7);
    EXPECT_DOUBLE_EQ(box->x, 110);
    // A blink of 1000 ms covers both fading out and coming back: frame 90 is the middle of the
    // second one, and frame 120 its end.
    step(83);
    EXPECT_DOUBLE_EQ(box->alpha, 0);
    step(30);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_THAT(takeLog(), ElementsAre("done@18"));
}

TEST_F(TransitionsTest, EndSilentlyWhenStoppedOrWithTheirObject) {
    auto doomed = stage().addGroup()->addRect({1, 1});
    doomed->animate({.x = 1, .time = 1000ms}, logs("removed"));
    box->animate({.x = 160, .time = 1000ms}, logs("stopped"));
    stage().addGroup()->animate({.x = 1, .time = 1000ms}, logs("bystander"));
    step(10);
    box->stopAnimating();
    std::exchange(doomed, {})->parent()->remove();
    step(100);
    // A stop leaves the value where it was, 10 of 60 frames along, instead of jumping to the end
    // or back.
    EXPECT_DOUBLE_EQ(box->x, 110);
    EXPECT_THAT(takeLog(), ElementsAre("bystander"));
}

TEST_F(TransitionsTest, ACompletionMayRemoveItsObjectAndStartAnother) {
    const auto other = stage().addGroup();
    box->animate({.x = 0, .time = 100ms}, [&] {
        std::exchange(box, {}).remove();
        // Many are started while the finished ones are being handled. They first move in the next
        // frame, so y is 6 / 6 = 1 at frame 7.
        for (int i = 0; i < 50; ++i) other->animate({.y = 6, .time = 100ms});
    });
    // Due in the same frame as the completion that removes the box, so it must end without a call.
    box->animate({.y = 0, .time = 100ms}, logs("sameFrame"));
    step(7);
    EXPECT_DOUBLE_EQ(other->y, 1);
    EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
}  // namespace engine
