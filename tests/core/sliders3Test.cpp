/*
 * Drives a scrolling area with simulated touches and frames, then checks the offset where it comes
 * to rest. The fixture owns one area on a test stage; the tests give it a style and limits, drag
 * it, and wait three seconds for any motion to end. Offsets turn negative as the content moves up,
 * so the helper that reads the rest position flips the sign. Time is part of the input: a pull
 * spread over fewer frames can become a throw.
 */
#include <gmock/gmock.h>

#include "core/sliders_3.hpp"
#include "support/testRuntime.hpp"

namespace {

using core::Sliders3;
using engine::TouchPhase;
using engine::Vec2;
using Style = Sliders3::Style;

class ScrollArea : public testing::Test, public support::TestRuntime {
protected:
    static constexpr Vec2 kMiddle{320, 780};

    /// A list like the leaderboard's.
    void asList(Style style, double limit = 550) {
        // Centred on y 780 with a height of 330, the area spans y 615 to 945. A touch at y 100
        // therefore does not begin on it.
        area->setArea(kMiddle, {620, 330});
        area->setStylus(style);
        area->setLimits(0, limit);
    }
    void pullUp(double points, int frames) { drag(kMiddle, kMiddle - Vec2{0, points}, frames); }
    double settled() {
        wait(3000ms);
        return -area->sliderY();
    }

    engine::Handle<Sliders3> area = stage().add<Sliders3>();
};

TEST_F(ScrollArea, AReleaseThrowsPagesOrReturns) {
    const struct {
        const char* what;
        Style style;
        double limit, pull;
        int frames;
        // Pages are as high as the area, 330, so a third is 110: a slow pull of 120 goes on to 330
        // and one of 100 falls back. The page after 330 would start at 660, past the limit, so the
        // last case rests at 550.
        double rest;
    } cases[] = {
        {"a flick carries on", Style::free, 550, 50, 12, 150},
        {"a slow drag stays", Style::free, 550, 50, 30, 50},
        {"a negative limit", Style::free, -100, -150, 30, -100},
        {"over a third turns the page", Style::paged, 550, 120, 30, 330},
        {"less goes back, and stops short", Style::paged, 550, 100, 30, 9},
        {"a flick snaps to a page", Style::paged, 550, 66, 6, 330},
        {"the last page ends at the limit", Style::paged, 550, 150, 6, 550},
    };
    for (const auto& c : cases) {
        // Each case needs a new area, since a reused one would start from the offset where the
        // last case ended.
        area.remove();
        area = stage().add<Sliders3>();
        asList(c.style, c.limit);
        pullUp(c.pull, c.frames);
        EXPECT_EQ(settled(), c.rest) << c.what;
        EXPECT_EQ(area->sliderX(), 0) << c.what;
    }
}

TEST_F(ScrollArea, ATouchOfNoDurationIsATapOrAFullThrow) {
    asList(Style::free);
    tap(kMiddle);
    EXPECT_EQ(settled(), 0);

    // No frame runs between these three touches, so the finger travels 20 points in no time. The
    // result must still be a finite offset, the limit itself.
    touch(TouchPhase::began, kMiddle);
    touch(TouchPhase::moved, kMiddle - Vec2{0, 20});
    touch(TouchPhase::ended, kMiddle - Vec2{0, 20});
    EXPECT_EQ(settled(), 550);
}

TEST_F(ScrollArea, TheBorderHoldsDuringADragOnlyWhenFixed) {
    asList(Style::free);
    touch(TouchPhase::began, kMiddle);
    touch(TouchPhase::moved, kMiddle + Vec2{40, 80});
    EXPECT_EQ(area->slider(), (Vec2{0, 80}));
    // The offset of 80 lies outside the range 0 to -550. Fixing the border takes effect at the
    // next move, which would give 90 but is held at 0.
    area->fixBorder(true);
    touch(TouchPhase::moved, kMiddle + Vec2{40, 90});
    EXPECT_EQ(area->slider(), Vec2{});
}

TEST_F(ScrollArea, WhatLiesUnderItHearsTheTouchAndCanTellADragFromATap) {
    std::vector<bool> wasDrag;
    const auto button = stage().addRect(engine::kContentSize, engine::kAtCentre);
    button->onTap([&] { wasDrag.push_back(area->moved()); });
    button->toBack();
    asList(Style::free);

    pullUp(11, 30);
    pullUp(10, 30);
    area->pause();
    pullUp(100, 30);
    area->resume();
    tap(kMiddle);
    EXPECT_THAT(wasDrag, testing::ElementsAre(true, false, true, false));
    // The sum is 11 + 10. A drag of 10 points counts as a tap but still slides the list, while the
    // 100 pulled during the pause adds nothing.
    EXPECT_EQ(settled(), 21);
}

TEST_F(ScrollArea, AFingerThatSlidesInIsMeasuredFromTheLastTouchThatBeganOnIt) {
    asList(Style::free);
    touch(TouchPhase::moved, {320, 650});
    touch(TouchPhase::ended, {320, 650});
    EXPECT_EQ(settled(), 0) << "no touch began on it yet";

    pullUp(50, 30);
    // This touch begins above the area, so the start stays at y 780 with offset 0, and the move to
    // 650 gives 650 - 780 = -130.
    touch(TouchPhase::began, {320, 100});
    touch(TouchPhase::moved, {320, 650});
    EXPECT_EQ(area->sliderY(), -130) << "from 0, where the last touch began at 780";
    touch(TouchPhase::moved, {320, 630});
    EXPECT_EQ(area->sliderY(), -150);
    touch(TouchPhase::ended, {320, 630});
    EXPECT_EQ(settled(), 150) << "long after that began, so not a flick";
}

TEST_F(ScrollArea, ADotLeadsToItsPage) {
    area->setLimits(1280, 0);
    area->setPointer("circle");
    ASSERT_EQ(tree().size(), 5u);
    EXPECT_EQ(tree().back().anchor, (Vec2{285, 930}));

    tap({365, 930});
    wait(3000ms);
    EXPECT_EQ(area->sliderX(), -1280);
    EXPECT_EQ(tree().back().anchor, (Vec2{365, 930}));
}

TEST_F(ScrollArea, TheBarFollowsTheOffsetAndFadesAfterTheTouch) {
    asList(Style::free, 330);
    area->setPointer();
    ASSERT_EQ(tree().size(), 4u) << "the area, and one bar with its two ends";
    const auto thumb = tree()[1].object;
    // The content is 330 + 330 high and half of it shows, so the thumb is 145.5 long, half of the
    // track from 628 to 919.
    EXPECT_EQ(thumb->bounds(), (engine::Box{615.5, 628, 628.5, 773.5}));

    // Far beyond the limit of 330, so the thumb must stop at the track's end.
    area->posY(999);
    wait(500ms);
    EXPECT_DOUBLE_EQ(thumb->bounds().bottom, 919);
    touch(TouchPhase::began, kMiddle);
    wait(2000ms);
    EXPECT_EQ(tree()[1].alpha, 1);
    touch(TouchPhase::ended, kMiddle);
    wait(1100ms);
    EXPECT_EQ(thumb->parent()->parent()->alpha, 0);
}

TEST_F(ScrollArea, DestroyStopsItAndEveryTimerAndTransition) {
    asList(Style::free);
    area->setPointer();
    // This timer belongs to the stage and not to the area, yet destroying the area must clear it
    // too.
    stage().scope().after(1000ms, [] {});
    area->destroy();
    EXPECT_EQ(runtime().timers.size() + runtime().transitions.size(), 0u);

    pullUp(100, 6);
    EXPECT_EQ(settled(), 0);
}

}  // namespace
