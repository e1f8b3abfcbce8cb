/*
 * Checks when timers fire, counted in frames of 1/60 s, and what happens when their callbacks
 * pause, cancel, add or destroy things in mid-frame. Stamped log entries carry the frame number,
 * so both order and time are compared.
 */
#include "engine/engineTest.hpp"

namespace engine {
namespace {

using TimersTest = EngineTest;

TEST_F(TimersTest, FireOnWholeFramesAndAtMostOnceInEach) {
    scope.after(1000ms, stamps("second"));
    scope.after(0ms, stamps("zero"));
    // A frame lasts about 16.7 ms, but missed intervals are not made up for: a 1 ms timer fires
    // once in each frame. 250 ms make 15 frames.
    scope.every(1ms, stamps("fast"), 2);
    scope.every(250ms, stamps("slow"), 3);
    step(200);
    EXPECT_THAT(takeLog(), ElementsAre("zero@1", "fast@1", "fast@2", "slow@15", "slow@30", "slow@45", "second@60"));
    EXPECT_EQ(runtime().timers.size(), 0);
}

TEST_F(TimersTest, NeverFireInTheFrameThatArmedThem) {
    scope.after(0ms, [&] { scope.after(0ms, stamps("fromTimer")); });
    scope.request({.url = "refused"}, [&](const HttpResponse&) { scope.after(0ms, stamps("fromRequest")); });
    // Both are armed in frame 1 and fire in frame 2. The request's is first because requests are
    // answered before timers run.
    step(5);
    EXPECT_THAT(takeLog(), ElementsAre("fromRequest@2", "fromTimer@2"));
}

TEST_F(TimersTest, PauseKeepsTheRemainingTime) {
    const Timer timer = scope.after(1000ms, stamps("fired"));
    timer.resume();
    step(20);
    timer.pause();
    step(50);
    // A second pause, like the resume of a running timer above, changes nothing. 20 of 60 frames
    // were used and 100 passed in pause, so the last 40 end at frame 160.
    timer.pause();
    step(50);
    timer.resume();
    step(100);
    EXPECT_THAT(takeLog(), ElementsAre("fired@160"));
}

TEST_F(TimersTest, CancelHoldsForWhatWasDueInTheSameFrame) {
    Timer self;
    Timer other;
    self = scope.every(1ms, [&, name = std::string(100, 'x')] {
        self.cancel();
        other.cancel();
        // Reads a captured string after the timer has cancelled itself, so the callback must stay
        // alive until it returns.
        log(name.substr(0, 1));
    });
    other = scope.every(1ms, logs("other"));
    scope.after(100ms, [&] {
        // Drops "sameFrame", which is due in this very frame, but not the timer armed after the
        // call.
        runtime().timers.cancelAll();
        scope.after(0ms, logs("afterwards"));
    });
    scope.after(100ms, logs("sameFrame"));
    step(20);
    EXPECT_THAT(takeLog(), ElementsAre("x", "afterwards"));
}

TEST_F(TimersTest, EndWithAScopeThatIsDestroyedByOneOfThem) {
    auto owner = std::make_unique<Scope>(runtime());
    // Destroys the scope from inside its own timer; the other timer and the frame listener, due in
    // the same frame, must not run.
    owner->every(1ms, [&] { owner.reset(); });
    owner->every(1ms, logs("timer"));
    owner->onFrame(logs("frame"));
    step(3);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(TimersTest, WhatOneCapturedMayUseTimersAsItIsFreed) {
    const auto lastWords = [&](void*) {
        runtime().timers.cancelAll();
        scope.after(0ms, logs("fromDestructor"));
    };
    // A shared_ptr calls its deleter even for a null pointer, so lastWords runs once, when the
    // last copy of the callback is freed.
    scope.after(0ms, [captured = std::shared_ptr<void>(nullptr, lastWords)] {});
    scope.after(0ms, [] {});
    scope.after(100ms, logs("cancelled"));
    scope.after(100ms, logs("cancelled"));
    step(20);
    EXPECT_THAT(takeLog(), ElementsAre("fromDestructor"));
}

TEST_F(TimersTest, AFrameIsRequestsThenTimersThenTransitionsThenListeners) {
    // These are registered in the reverse of the expected order, so the log shows the order of the
    // frame itself.
    scope.onFrame(logs("listener"));
    stage().addGroup()->animate({.x = 1, .time = 1ms}, logs("transition"));
    scope.after(0ms, logs("timer"));
    scope.request({.url = "refused"}, [&](const HttpResponse&) { log("request"); });
    scope.request({.url = "refused, and nobody waits for it"}, {});
    step();
    EXPECT_THAT(takeLog(), ElementsAre("request", "timer", "transition", "listener"));
}

}  // namespace
}  // namespace engine
