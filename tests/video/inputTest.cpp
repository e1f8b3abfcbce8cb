#include <gmock/gmock.h>

#include "engine/textField.hpp"
#include "host/video/alertDialog.hpp"
#include "host/video/controls.hpp"
#include "host/video/pacer.hpp"
#include "support/testRuntime.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The window's events, played to an app that notes the keys it hears.
class WindowInput : public testing::Test {
protected:
    WindowInput() {
        controls.fit(viewport, 2);
        scope.onKey([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::down) heard.push_back(key.keyName);
        });
    }

    void key(SDL_Keycode code, Uint32 type, bool repeat = false) {
        controls.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }

    void press(std::initializer_list<SDL_Keycode> codes) {
        for (const SDL_Keycode code : codes) {
            key(code, SDL_KEYDOWN);
            key(code, SDL_KEYUP);
        }
    }

    void type(std::string_view text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, text.size());
        controls.handle(event);
    }

    void mouse(Uint8 state, Vec2 point) {
        const Vec2 units = viewport.toPixels().apply(point) * 0.5;
        controls.handle({.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                    .button = SDL_BUTTON_LEFT,
                                    .state = state,
                                    .x = static_cast<int>(units.x),
                                    .y = static_cast<int>(units.y)}});
    }

    Handle<TextField> addField() {
        auto field = test.stage().add<TextField>(Size{330, 60}, TextStyle{});
        field->moveTo(kCentre);
        field->takeFocus();
        return field;
    }

    support::TestRuntime test;
    Runtime& runtime = test.runtime();
    Scope scope{runtime};
    host::Controls controls{runtime};
    // A wide window on a display of twice the usual density.
    Viewport viewport = Viewport::letterboxed({2000, 960});
    std::vector<std::string> heard;
};

TEST_F(WindowInput, KeysDoNotRepeatAndAnUnclaimedEscapeMeansBack) {
    key(SDLK_UP, SDL_KEYDOWN);
    key(SDLK_UP, SDL_KEYDOWN, true);
    press({SDLK_BACKSPACE, SDLK_KP_ENTER, SDLK_ESCAPE});
    EXPECT_THAT(heard, ElementsAre("up", "back", "enter", "escape", "back"));

    heard.clear();
    scope.onKey([](const KeyEvent& event) { return event.pressed("escape"); });
    press({SDLK_ESCAPE});
    EXPECT_THAT(heard, ElementsAre("escape"));
}

TEST_F(WindowInput, AFieldIsEditedByWholeCharactersAtItsCaret) {
    const auto field = addField();
    type("João\n");
    press({SDLK_LEFT, SDLK_BACKSPACE});
    type("ã😀");
    EXPECT_EQ(field->text(), "Joã😀o");
    press({SDLK_HOME, SDLK_BACKSPACE, SDLK_DELETE, SDLK_RIGHT, SDLK_DELETE, SDLK_END, SDLK_RIGHT, SDLK_a});
    type("!");
    EXPECT_EQ(field->text(), "o😀o!");

    mouse(SDL_PRESSED, kCentre - Vec2{160, 0});
    mouse(SDL_RELEASED, kCentre - Vec2{160, 0});
    type(">");
    EXPECT_EQ(field->text(), ">o😀o!");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WindowInput, ARefusedCharacterLeavesTheCaretWhereItWas) {
    const auto field = addField();
    scope.listen(field->editing, [&](const TextEdit& edit) {
        if (edit.text.find('#') != std::string::npos) field->setText(edit.oldText);
    });
    field->setText("ac");
    press({SDLK_LEFT});
    type("#");
    type("b");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(WindowInput, AHiddenOrRemovedFieldTakesNoTyping) {
    const auto field = addField();
    int submitted = 0;
    scope.listen(field->submitted, [&] {
        ++submitted;
        field.remove();
    });
    test.stage().visible = false;
    type("a");
    field->edit("b");
    field->submit();
    test.stage().visible = true;
    press({SDLK_RETURN});
    type("c");
    press({SDLK_RETURN});

    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(submitted, 1);
    EXPECT_THAT(heard, ElementsAre("enter"));
}

TEST_F(WindowInput, AnAlertIsAnsweredOnlyByAPressThatBeganOnIt) {
    const host::AlertDialog dialog(runtime);
    std::vector<int> answers;
    key(SDLK_RETURN, SDL_KEYDOWN);
    for (int i = 0; i < 2; ++i)
        runtime.alerts.show({"Quit?", "", {"Yes", "No"}}, [&](int button) { answers.push_back(button); });
    const Vec2 onYes = kCentre + Vec2{-120, 40};

    key(SDLK_RETURN, SDL_KEYUP);
    runtime.input.touch(TouchPhase::ended, onYes);
    press({SDLK_ESCAPE});
    EXPECT_THAT(answers, IsEmpty());

    press({SDLK_RIGHT, SDLK_RETURN});
    mouse(SDL_PRESSED, onYes);
    mouse(SDL_RELEASED, onYes);
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_THAT(runtime.overlay().children(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("enter"));
}

TEST(Pacer, KeepsSixtyStepsASecondAtAnyRateAndWritesOffAStall) {
    using namespace std::chrono_literals;
    for (const int picturesPerSecond : {12, 30, 59, 60, 144}) {
        host::Pacer::Clock::time_point now;
        host::Pacer pacer(now);
        int steps = 0;
        for (int i = 0; i < 10 * picturesPerSecond; ++i)
            steps += pacer.stepsDue(now += 1'000'000'000ns / picturesPerSecond);
        EXPECT_NEAR(steps, 600, 1) << picturesPerSecond;
        EXPECT_EQ(pacer.stepsDue(now + 5s), 1);
    }
}

}  // namespace
