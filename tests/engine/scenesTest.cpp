/*
 * Drives scene changes and checks the order of create, show and destroy, what a scene leaves on
 * the stage, and how entry effects run. Scripted scenes log each callback and run steps handed in
 * by the case, often ones that change the scene from within. The fixture counts living scenes, so
 * one that was left but not freed is noticed. Effects are followed frame by frame, with 500 ms
 * making 30 frames.
 */
#include <set>

#include "engine/engineTest.hpp"

namespace engine {
namespace {

class ScenesTest : public EngineTest {
protected:
    using Step = std::function<void(Scene&)>;

    // A scene whose build and leave steps come from the case. The alive count goes up in create
    // and down in the destructor, so it covers a scene that has been destroyed but not yet freed.
    class Scripted : public Scene {
    public:
        Scripted(ScenesTest& test, Step build, Step leave)
            : Scene(test.runtime()), test_(test), build_(std::move(build)), leave_(std::move(leave)) {}
        ~Scripted() override { --test_.alive; }

    private:
        void create() override {
            ++test_.alive;
            test_.log("create " + name() + parameter());
            // A step may be left out, and calling an empty std::function would throw.
            if (build_) build_(*this);
        }
        void show() override { test_.log("show " + name()); }
        void destroy() override {
            test_.log("destroy " + name());
            if (leave_) leave_(*this);
        }

        ScenesTest& test_;
        Step build_;
        Step leave_;
    };

    // The current scene logs and counts through a reference to this fixture, so it has to end
    // here, before the fixture's members are destroyed.
    void TearDown() override { runtime().shutDown(); }

    void add(std::string name, const Step& build = {}, const Step& leave = {}) {
        // The factory keeps its own copies of the steps and may run many times, as each entry
        // builds a new scene from them.
        scenes.add(std::move(name), [=, this] { return std::make_unique<Scripted>(*this, build, leave); });
    }

    Scenes& scenes = runtime().scenes;
    int alive = 0;
};

TEST_F(ScenesTest, EveryEntryMakesANewSceneBelowTheRestOfTheStage) {
    stage().addText("overlay", {});
    add("a", [](Scene& scene) { scene.view().addText("scene", {}); });
    scenes.goTo("a");
    // Entering the current scene again is no shortcut: the old one is destroyed before the new
    // one, with its own parameter, is created.
    scenes.goTo(scenes.currentName(), {.parameter = "!"});
    // An unknown name is reported on the console and leaves the current scene in place, hence no
    // further "destroy a".
    scenes.goTo("nowhere");
    EXPECT_THAT(takeLog(), ElementsAre("create a", "show a", "destroy a", "create a!", "show a"));
    EXPECT_THAT(texts(), ElementsAre("scene", "overlay"));
    EXPECT_THAT(console(), ElementsAre(testing::HasSubstr("nowhere")));
}

TEST_F(ScenesTest, ASceneMayLeaveFromInsideAnyOfItsCallbacks) {
    using Arm = std::function<void(Scene&, const Action&)>;
    // Each way hands the action to one kind of callback. The same arm is used twice on a scene,
    // first to leave and then to show that a second callback of that kind stays silent.
    const std::map<std::string, Arm> ways{
        {"create", [](Scene&, const Action& leave) { leave(); }},
        {"timer", [](Scene& scene, const Action& leave) { scene.every(1ms, leave); }},
        {"frame", [](Scene& scene, const Action& leave) { scene.onFrame(leave); }},
        {"key", [](Scene& scene, const Action& leave) { scene.onKey([leave](const KeyEvent&) { leave(); }); }},
        {"tap",
         [](Scene& scene, const Action& leave) {
             const auto button = scene.view().addRect({9, 9});
             // The arm runs twice, and the later button would otherwise cover the earlier one.
             // Sent to the back, it leaves the tap to the button that makes the scene leave.
             button->toBack();
             button->onTap(leave);
         }},
        {"transition", [](Scene& scene, const Action& leave) { scene.view().animate({.time = 1ms}, leave); }},
        {"request",
         [](Scene& scene, const Action& leave) { scene.request({}, [leave](const HttpResponse&) { leave(); }); }},
    };
    add("next");
    for (const auto& [way, arm] : ways) {
        SCOPED_TRACE(way);
        add("leaver", [&](Scene& leaver) {
            arm(leaver, [&] {
                scenes.goTo("next");
                // The callback goes on after leaving, so the scene must still be usable here,
                // though its text must not remain and its timer must not fire.
                leaver.view().addText("too late", {});
                leaver.after(0ms, logs("too late"));
            });
            // In "create" the arm calls its action at once, while the scene is still being built,
            // so a log entry there would prove nothing about later callbacks.
            arm(leaver, way == "create" ? Action([] {}) : logs("second callback"));
        });
        // Ends the "next" of the previous round, so that its "destroy" entry is dropped with the
        // log and alive starts again from zero.
        scenes.removeCurrent();
        takeLog();
        scenes.goTo("leaver");
        // The key, the tap and the frames are sent in each round, whichever way is being tried;
        // those that do not concern it must do nothing.
        press("a");
        tap({});
        step(3);
        EXPECT_EQ(scene(), "next");
        std::vector<std::string> expected{"create leaver", "destroy leaver", "create next", "show next"};
        // A scene that leaves during create is never shown, so its "show" is expected only for the
        // other ways.
        if (way != "create") expected.insert(expected.begin() + 1, "show leaver");
        EXPECT_EQ(takeLog(), expected);
        EXPECT_THAT(tree(), IsEmpty());
        EXPECT_EQ(alive, 1);
    }
}

TEST_F(ScenesTest, ASceneEnteredWhileAnotherIsDestroyedLeavesNothingBehind) {
    add("stray", [](Scene& scene) { scene.view().addText("stray", {}); });
    add("first", {}, [&](Scene&) { scenes.goTo("stray"); });
    add("wanted");
    scenes.goTo("first");
    // Destroying "first" asks for "stray" in the middle of this change. The outer request wins,
    // and the stray scene's text must not stay in the tree.
    scenes.goTo("wanted");
    EXPECT_EQ(scene(), "wanted");
    EXPECT_THAT(tree(), IsEmpty());
}

TEST_F(ScenesTest, ASceneThatCannotBeMadeLeavesTheAppRunning) {
    scenes.add("broken", []() -> std::unique_ptr<Scene> { throw DataError("a.json", "missing"); });
    // The exception reaches the caller, although an effect was asked for. The step afterwards
    // shows that a frame still runs with no current scene.
    EXPECT_THROW(scenes.goTo("broken", {.time = 500ms}), DataError);
    step();
    EXPECT_EQ(scenes.current(), nullptr);
}

TEST_F(ScenesTest, AnEffectHoldsTouchesBackAndOutlastsCancellingEverything) {
    add("a", [&](Scene& scene) { scene.view().addRect({9, 9})->onTap(stamps("tap")); });
    scenes.goTo("a", {Effect::fade, 500ms});
    // Cancelling what scenes started must not stop the effect, or the view would stay dark and
    // touches would stay blocked.
    runtime().transitions.cancelAll();
    runtime().timers.cancelAll();
    for (int i = 0; i < 30; ++i) {
        // Brightness rises evenly, by 1/30 a frame: it is 0 before the first step and 0.5 after
        // 15.
        EXPECT_NEAR(scenes.current()->view().brightness, i / 30.0, 1e-9);
        step();
        // A touch is ended after each step, but the first 29 are held back. The one after frame
        // 30, when the effect is over, gives the single tap.
        touch(TouchPhase::ended, {});
    }
    EXPECT_THAT(takeLog(), ElementsAre("create a", "show a", "tap@30"));
}

TEST_F(ScenesTest, AHotKeyPressedDuringTheEffectComesDownWhenItEnds) {
    add("a", [&](Scene& scene) {
        const auto pedal = scene.view().addRect({9, 9});
        pedal->setHotKey("up");
        pedal->onTouch([&](const TouchEvent& touch) { log(touch.phase == TouchPhase::began ? "began" : "later"); });
    });
    scenes.goTo("a", {Effect::fade, 500ms});
    key("up", KeyPhase::down);
    // One frame more than the effect's 30, so the key that is still held gives exactly one further
    // event after "began".
    step(31);
    EXPECT_THAT(takeLog(), ElementsAre("create a", "show a", "began", "later"));
}

TEST_F(ScenesTest, EveryEffectMovesTheSceneAndLeavesItAtRest) {
    // The rect fills the content area, so the view's bounds equal that area exactly when nothing
    // is shifted, scaled or turned.
    add("a", [](Scene& scene) { scene.view().addRect(kContentSize, kAtCentre); });
    const auto atRest = [&] {
        const Group& view = scenes.current()->view();
        return view.bounds() == kContentArea && view.rotation == 0 && view.alpha == 1 && view.brightness == 1;
    };
    std::set<std::string_view> names;
    for (int number = 1; number <= kEffectCount; ++number) {
        const auto effect = static_cast<Effect>(number);
        SCOPED_TRACE(nameOf(effect));
        names.insert(nameOf(effect));
        scenes.goTo("a", {effect, 500ms});
        step(10);
        EXPECT_FALSE(atRest());
        const Vec2 drift = scenes.current()->view().bounds().centre() - kCentre;
        // The order of the enum matters: effects from fromRight on shift the view's centre, while
        // those before it change the view around a fixed centre. The margin of 1e-6 absorbs
        // rounding.
        EXPECT_EQ(std::hypot(drift.x, drift.y) > 1e-6, effect >= Effect::fromRight);
        step(20);
        EXPECT_TRUE(atRest());
    }
    // A set keeps a repeated name once, so 20 entries mean that no two effects share one.
    EXPECT_EQ(names.size(), 20);
}

}  // namespace
}  // namespace engine
