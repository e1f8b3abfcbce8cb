/*
 * Sends touches, keys, named events and alerts through the run time and checks who hears them and
 * in what order. Listeners write to the fixture's log, and takeLog empties it, so an expectation
 * covers just what happened since the previous one. A touch goes from the front object back
 * through its group to what lies behind and then to the scope's listeners, until one claims it.
 * Hot keys enter the same path as fingers on their object, and an open alert holds back both.
 */
#include "engine/engineTest.hpp"

namespace engine {
namespace {

using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    /// Logs "name phase" for each touch on the object.
    void watch(Object& object, const std::string& name, bool claims = true) {
        // The phase serves as an index, so kPhases must keep the order of TouchPhase. The captures
        // are copies because the listener outlives this call.
        object.onTouch([this, name, claims](const TouchEvent& touch) {
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            log(name + " " + kPhases.at(static_cast<std::size_t>(touch.phase)));
            return claims;
        });
    }

    // The position is the rect's centre: a pad at x = 100 covers 50 to 150.
    Handle<Rect> pad(Group& group, const std::string& name, Vec2 at, bool claims = true) {
        auto rect = group.addRect({100, 100}, {.x = at.x, .y = at.y});
        watch(*rect, name, claims);
        return rect;
    }

    // Counts any log entry as a hit, so the log must be empty before the call; takeLog leaves it
    // empty for the next one.
    bool reaches(Vec2 point) {
        tap(point);
        return !takeLog().empty();
    }

    // The phase is left out of the entry, so one full press logs the same text twice, for down and
    // for up.
    void logKeys() {
        scope.onKey([this](const KeyEvent& key) { log("key " + key.keyName); });
    }
};

TEST_F(InputTest, ListenersRunInOrderAndChangesWaitOrHoldAtOnce) {
    Subscription first;
    Subscription third;
    first = scope.onFrame([&] {
        first.cancel();
        third.cancel();
        // Enough additions to make a growing list move its storage while it is being walked. They
        // wait for the next frame, whereas the two cancellations above hold at once: "third" is
        // never logged.
        for (int i = 0; i < 50; ++i) scope.onFrame([] {});
        scope.onFrame(stamps("added"));
        log("first");
    });
    scope.onFrame(stamps("second"));
    third = scope.onFrame(stamps("third"));
    step(2);
    EXPECT_THAT(takeLog(), ElementsAre("first", "second@1", "second@2", "added@2"));
}

TEST_F(InputTest, ANamedEventStopsAtTheListenerThatClaimsIt) {
    // A listener that returns bool claims by returning true; the one below returns nothing and so
    // claims nothing. Raising x = -1 therefore ends here and returns true, while x = 1 goes on and
    // returns false.
    scope.on<AxisEvent>([](const AxisEvent& axis) { return axis.x < 0; });
    scope.on<AxisEvent>([&](const AxisEvent& axis) { log(fmt::format("{}", axis.x)); });
    EXPECT_TRUE(runtime().raise(AxisEvent{.x = -1}));
    EXPECT_FALSE(runtime().raise(AxisEvent{.x = 1}));
    EXPECT_THAT(takeLog(), ElementsAre("1"));
}

TEST_F(InputTest, EachEventGoesFrontToBackUntilClaimed) {
    pad(stage(), "back", {100, 100});
    const auto group = stage().addGroup();
    watch(*group, "group", false);
    pad(*group, "front", {150, 100}, false);
    scope.onTouch([&](const TouchEvent& touch) { log(fmt::format("app from {}", touch.start.x)); });

    // At x = 125 the front pad (100 to 200) and the back pad (50 to 150) overlap, and the back one
    // claims, so the app hears nothing.
    touch(began, {125, 100});
    EXPECT_THAT(takeLog(), ElementsAre("front began", "group began", "back began"));
    // Having claimed "began" does not bind the touch to the back pad: each phase looks anew for
    // what lies under the point. Only touch.start still tells where it began.
    touch(moved, {175, 100});
    EXPECT_THAT(takeLog(), ElementsAre("front moved", "group moved", "app from 125"));
    touch(ended, {400, 100});
    EXPECT_THAT(takeLog(), ElementsAre("app from 125"));
}

TEST_F(InputTest, AListenerAddedElsewhereDuringATouchDoesNotHearIt) {
    const auto back = pad(stage(), "back", {}, false);
    stage().addRect({10, 10})->onTouch([&](const TouchEvent&) {
        watch(*back, "late", false);
        scope.onTouch([&](const TouchEvent&) { log("late app"); });
    });
    touch(began, {});
    EXPECT_THAT(takeLog(), ElementsAre("back began"));
    // The small rect's listener runs again and adds a second pair, yet "late" is logged once: that
    // pair has to wait for the next event, as the first pair did.
    touch(ended, {});
    EXPECT_THAT(takeLog(), ElementsAre("back ended", "late ended", "late app"));
}

TEST_F(InputTest, HitsFollowAnchorsTurnsScalesAndClips) {
    const auto group = stage().addGroup({.x = 300, .y = 300, .scale = 2, .rotation = 90});
    // A stage point (x, y) is at ((y - 300) / 2, (300 - x) / 2) in the group. The needle covers 0
    // to 100 by -5 to 5 there, so (305, 495) becomes (97.5, -2.5) and hits, while (315, 495)
    // becomes (97.5, -7.5) and misses.
    watch(*group->addRect({100, 10}, {.anchorX = 0}), "needle");
    EXPECT_TRUE(reaches({305, 495}));
    EXPECT_FALSE(reaches({315, 495}));
    EXPECT_FALSE(reaches({300, 290}));
    // The clip is in the group's own coordinates: 97.5 now lies beyond 50, but (305, 395) gives
    // 47.5 and still hits.
    group->clip = Box{0, -5, 50, 5};
    EXPECT_FALSE(reaches({305, 495}));
    EXPECT_TRUE(reaches({305, 395}));
    // A scale of zero cannot be inverted, so no point maps into the group, not even its own
    // origin.
    group->scaleX = 0;
    EXPECT_FALSE(reaches({300, 300}));

    watch(*stage().addCircle(50), "circle");
    // (35, 35) is about 49.5 from the centre and (40, 40) about 56.6. Both lie within the bounding
    // box, so the radius must decide.
    EXPECT_TRUE(reaches({35, 35}));
    EXPECT_FALSE(reaches({40, 40}));
}

TEST_F(InputTest, WhatIsHiddenOrClearTakesNoTouch) {
    const auto group = stage().addGroup();
    const auto rect = pad(*group, "rect", {});
    // The list type is spelled out because a Rect* and a Group* would not deduce to one type. The
    // second round shows that a group's state also counts for its children.
    for (Object* object : std::initializer_list<Object*>{&*rect, &*group}) {
        object->alpha = 0;
        EXPECT_FALSE(reaches({}));
        object->alpha = 0.01;
        EXPECT_TRUE(reaches({}));
        object->visible = false;
        EXPECT_FALSE(reaches({}));
        object->visible = true;
    }
}

TEST_F(InputTest, AListenerMayRemoveItsObjectAndThoseBehind) {
    pad(stage(), "survivor", {});
    Group& group = *stage().addGroup();
    pad(group, "behind", {});
    Object& front = *group.addRect({10, 10});
    front.onTouch([&](const TouchEvent&) {
        group.remove();
        // The object has been removed but must stay readable until its callback returns. Its
        // second listener and the pad behind it are skipped, while the survivor outside the group
        // still hears the touch.
        log(fmt::format("front at {}", front.x));
    });
    watch(front, "second listener");
    // A weak pointer watches without keeping the object alive; it expires once the next frame has
    // let the object go.
    const auto memory = front.weak_from_this();

    touch(began, {});
    EXPECT_THAT(takeLog(), ElementsAre("front at 0", "survivor began"));
    step();
    EXPECT_TRUE(memory.expired());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultitouch) {
    pad(stage(), "pad", {});
    touch(began, {}, 1);
    touch(began, {}, 2);
    EXPECT_THAT(takeLog(), ElementsAre("pad began"));
    runtime().input.multitouch = true;
    touch(began, {}, 3);
    // Fingers 1 and 3 are cancelled. Finger 2 came while multitouch was off and was never taken
    // up, so there is no third entry.
    runtime().input.releaseAll();
    EXPECT_THAT(takeLog(), ElementsAre("pad began", "pad cancelled", "pad cancelled"));
}

TEST_F(InputTest, AHotKeyIsAFingerThatMovesEveryFrameNewestLast) {
    pad(stage(), "L", {100, 800})->setHotKey("left");
    pad(stage(), "R", {300, 800})->setHotKey("right");
    logKeys();

    key("right", KeyPhase::down);
    key("left", KeyPhase::down);
    // A repeated down of a key that is already held starts no second finger.
    key("right", KeyPhase::down);
    step();
    EXPECT_THAT(takeLog(), ElementsAre("R began", "L began", "R moved", "L moved"));
    key("right", KeyPhase::up);
    step();
    // Multitouch is off and "left" is still held, yet this finger counts: a hot key does not use
    // up the single finger allowed.
    touch(began, {300, 800});
    key("space", KeyPhase::down);
    EXPECT_THAT(takeLog(), ElementsAre("R ended", "L moved", "R began", "key space"));
}

TEST_F(InputTest, AWidgetMayNameItsHotKeyAsItIsMade) {
    struct Pedal : Rect {
        // Inside the constructor the object has no parent yet, and weak_from_this is still empty,
        // so setHotKey must work without either.
        explicit Pedal(Runtime& runtime) : Rect(runtime, {10, 10}) { setHotKey("up"); }
    };
    watch(*stage().add<Pedal>(), "pedal");
    press("up");
    EXPECT_THAT(takeLog(), ElementsAre("pedal began", "pedal ended"));
}

TEST_F(InputTest, TheHotKeyOfAHiddenOrRemovedObjectIsAPlainKey) {
    stage().addRect({100, 100})->onTap(logs("tapped what lay below"));
    Group& controls = *stage().addGroup();
    pad(controls, "pedal", {})->setHotKey("up");
    logKeys();

    key("up", KeyPhase::down);
    controls.visible = false;
    step();
    // The key went down as a finger, so its release is not passed on as a plain key, and the rect
    // below gets no tap from it. Later presses, with the pedal hidden or removed, arrive as plain
    // keys, twice each.
    key("up", KeyPhase::up);
    EXPECT_THAT(takeLog(), ElementsAre("pedal began"));
    press("up");
    controls.remove();
    step();
    press("up");
    EXPECT_THAT(takeLog(), ElementsAre("key up", "key up", "key up", "key up"));
}

TEST_F(InputTest, WhatALeftSceneGoesOnBuildingDoesNotTakeTheNextOnesHotKey) {
    struct Pedal : Rect {
        explicit Pedal(Runtime& runtime) : Rect(runtime, {10, 10}) { setHotKey("up"); }
    };
    const auto left = stage().addGroup();
    left->remove();
    watch(*stage().add<Pedal>(), "next");
    // One late claim is made in a constructor, before the parent is known, and the other on a rect
    // already in the removed group. Neither may displace the pedal that is on the stage.
    watch(*left->add<Pedal>(), "left behind");
    left->addRect({10, 10})->setHotKey("up");
    press("up");
    EXPECT_THAT(takeLog(), ElementsAre("next began", "next ended"));
}

TEST_F(InputTest, AlertsComeOneAtATimeAndHoldBackTouchesAndKeys) {
    pad(stage(), "pad", {});
    logKeys();
    runtime().alerts.show({"First", "", {"No", "Yes"}}, [&](int button) { log(std::to_string(button)); });
    runtime().alerts.show({"Second"});
    tap({});
    press("back");
    // Buttons are numbered from 1, so with two of them 3 is refused and the alert stays open for
    // the answer that follows.
    EXPECT_FALSE(runtime().alerts.answer(3));
    answer(2);
    EXPECT_EQ(alert()->title, "Second");
    answer(1);
    touch(began, {});
    EXPECT_THAT(takeLog(), ElementsAre("2", "pad began"));
}

}  // namespace
}  // namespace engine
