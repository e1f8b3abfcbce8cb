/*
 * Plays SDL events to the host's window controls and checks what the engine makes of them: keys
 * that the app hears, edits and selections in a text field, and answers to alerts. The fixture
 * turns stage points into the window units that SDL uses, and notes key presses that reach the
 * app, so an empty list shows that a field or dialog kept them. Clipboard tests start SDL's video
 * first, because the clipboard belongs to it. The last two tests paste into the real nickname
 * screen and count the steps that the pacer gives at several picture rates.
 */
#include <cmath>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "engine/textField.hpp"
#include "host/video/alertDialog.hpp"
#include "host/video/controls.hpp"
#include "host/video/pacer.hpp"
#include "support/testGame.hpp"
#include "support/testRuntime.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The window's events, played to an app that notes the keys it hears.
class WindowInput : public testing::Test {
protected:
    // The listener returns nothing and so claims no key, which lets an escape go on to become
    // "back".
    WindowInput() {
        controls.fit(viewport, 2);
        scope.onKey([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::down) heard.push_back(key.keyName);
        });
    }

    void key(SDL_Keycode code, Uint32 type, bool repeat = false, Uint16 mod = KMOD_NONE) {
        // The modifiers travel inside the key event itself, so a chord needs no separate press of
        // Shift or Ctrl.
        controls.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code, .mod = mod}}});
    }

    void press(std::initializer_list<SDL_Keycode> codes) {
        for (const SDL_Keycode code : codes) {
            key(code, SDL_KEYDOWN);
            key(code, SDL_KEYUP);
        }
    }

    // The text must fit SDL's buffer of 32 bytes with its end mark, so 31 bytes at most. The copy
    // writes no end mark; the zeroed rest of the event supplies it.
    void type(std::string_view text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, text.size());
        controls.handle(event);
    }

    void mouse(Uint8 state, Vec2 point, Uint8 clicks = 1) {
        // SDL gives the mouse in window units, and here one unit is two pixels. The centre of the
        // 2000 by 960 pixel window is thus unit (500, 240).
        const Vec2 units = viewport.toPixels().apply(point) * 0.5;
        controls.handle({.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                    .button = SDL_BUTTON_LEFT,
                                    .state = state,
                                    .clicks = clicks,
                                    .x = static_cast<int>(units.x),
                                    .y = static_cast<int>(units.y)}});
    }

    void dragMouse(Vec2 point) {
        const Vec2 units = viewport.toPixels().apply(point) * 0.5;
        controls.handle(
            {.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<int>(units.x), .y = static_cast<int>(units.y)}});
    }

    // The field takes the focus at once, so keys and text sent next go to it. It is 330 wide about
    // the centre, which puts its left edge 165 from there.
    Handle<TextField> addField(Color color = kWhite) {
        auto field = test.stage().add<TextField>(Size{330, 60}, TextStyle{.color = color});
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
    // The key is still held here, so this is the system's own repeat, and "up" must be heard once.
    key(SDLK_UP, SDL_KEYDOWN, true);
    press({SDLK_BACKSPACE, SDLK_KP_ENTER, SDLK_ESCAPE});
    EXPECT_THAT(heard, ElementsAre("up", "back", "enter", "escape", "back"));

    heard.clear();
    // Returning true claims the escape. The first listener still hears it, but no "back" follows.
    scope.onKey([](const KeyEvent& event) { return event.pressed("escape"); });
    press({SDLK_ESCAPE});
    EXPECT_THAT(heard, ElementsAre("escape"));
}

TEST_F(WindowInput, AFieldIsEditedByWholeCharactersAtItsCaret) {
    const auto field = addField();
    // The line break is dropped. Left then steps over the last o, and Backspace takes the whole ã,
    // which is two bytes in UTF-8, leaving "Joo" with the caret before its last letter.
    type("João\n");
    press({SDLK_LEFT, SDLK_BACKSPACE});
    type("ã😀");
    EXPECT_EQ(field->text(), "Joã😀o");
    // Backspace at the start and Right at the end do nothing. The two Deletes take J and ã, and
    // the key for a adds no letter, since letters come from text events.
    press({SDLK_HOME, SDLK_BACKSPACE, SDLK_DELETE, SDLK_RIGHT, SDLK_DELETE, SDLK_END, SDLK_RIGHT, SDLK_a});
    type("!");
    EXPECT_EQ(field->text(), "o😀o!");

    // 160 left of the centre is just inside the field and before its first letter, so the click
    // puts the caret at the start.
    mouse(SDL_PRESSED, kCentre - Vec2{160, 0});
    mouse(SDL_RELEASED, kCentre - Vec2{160, 0});
    type(">");
    EXPECT_EQ(field->text(), ">o😀o!");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WindowInput, ARefusedCharacterLeavesTheCaretWhereItWas) {
    const auto field = addField();
    // Refuses an edit by putting the old text back from within the event that announces it.
    scope.listen(field->editing, [&](const TextEdit& edit) {
        if (edit.text.find('#') != std::string::npos) field->setText(edit.oldText);
    });
    field->setText("ac");
    press({SDLK_LEFT});
    // The text is "a#c" for a moment and then "ac" again, with the caret still after the a. Had it
    // gone to the end, the b would give "acb".
    type("#");
    type("b");
    EXPECT_EQ(field->text(), "abc");
}

// The clipboard of the system, which SDL keeps for itself where the display has none.
void useClipboard() {
    // A driver already chosen in the environment is kept, so the test can also run on a real
    // display.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
}

std::string clipboard() {
    // SDL hands over memory that the caller must free with SDL_free. The owner lives until the
    // string has been copied from it.
    return host::Owned<char, SDL_free>(SDL_GetClipboardText()).get();
}

// A key with the modifiers held.
struct Chord {
    SDL_Keycode key;
    Uint16 mod = KMOD_NONE;
};

constexpr Uint16 kShift = KMOD_LSHIFT;
constexpr Uint16 kCtrl = KMOD_LCTRL;

TEST_F(WindowInput, AFieldTakesTheKeysOfADesktop) {
    useClipboard();
    const Chord home{SDLK_HOME}, end{SDLK_END}, left{SDLK_LEFT}, right{SDLK_RIGHT};
    const Chord shiftLeft{SDLK_LEFT, kShift}, shiftRight{SDLK_RIGHT, kShift};
    const Chord shiftHome{SDLK_HOME, kShift}, shiftEnd{SDLK_END, kShift};
    const Chord all{SDLK_a, kCtrl}, copy{SDLK_c, kCtrl}, cut{SDLK_x, kCtrl}, paste{SDLK_v, kCtrl};
    // Each case begins with "Anonymous" and the caret at its end. The defaults stand for no
    // typing, no selection left and a clipboard that stays as it was, so a case states just what
    // differs.
    const struct {
        std::vector<Chord> keys;
        const char* typed = "";
        const char* text;
        const char* selected = "";
        const char* clipboardBefore = "Zed\n";
        const char* clipboardAfter = "Zed\n";
    } cases[] = {
        {.keys = {all}, .typed = "Bo", .text = "Bo"},
        {.keys = {{SDLK_a, KMOD_RGUI}}, .typed = "Bo", .text = "Bo"},
        {.keys = {all, {SDLK_DELETE}}, .text = ""},
        {.keys = {shiftLeft, shiftLeft, shiftLeft, {SDLK_BACKSPACE}}, .text = "Anonym"},
        {.keys = {home, shiftEnd, shiftLeft, shiftLeft, shiftLeft, shiftLeft, shiftLeft},
         .text = "Anonymous",
         .selected = "Anon"},
        // A move without Shift ends the selection at its own side.
        {.keys = {home, right, shiftRight, shiftRight, left}, .typed = "!", .text = "A!nonymous"},
        {.keys = {shiftHome, right}, .typed = "!", .text = "Anonymous!"},
        {.keys = {shiftLeft, shiftLeft, end, shiftLeft}, .text = "Anonymous", .selected = "s"},
        {.keys = {home, shiftRight, shiftRight, shiftRight, shiftRight, copy},
         .text = "Anonymous",
         .selected = "Anon",
         .clipboardAfter = "Anon"},
        {.keys = {shiftHome, cut}, .text = "", .clipboardAfter = "Anonymous"},
        {.keys = {copy, cut}, .text = "Anonymous"},
        // A paste takes the place of the selection, and loses its line break.
        {.keys = {home, shiftRight, shiftRight, shiftRight, shiftRight, paste}, .text = "Zedymous"},
        {.keys = {all, paste},
         .text = "Anonymous",
         .selected = "Anonymous",
         .clipboardBefore = "\n",
         .clipboardAfter = "\n"},
        {.keys = {shiftHome, {SDLK_INSERT, kCtrl}, end, {SDLK_INSERT, kShift}, shiftLeft, {SDLK_DELETE, kShift}},
         .text = "AnonymousAnonymou",
         .clipboardAfter = "s"},
    };
    for (const auto& [keys, typed, text, selected, clipboardBefore, clipboardAfter] : cases) {
        const auto field = addField();
        field->setText("Anonymous");
        // Set anew for each case, since an earlier one may have copied or cut something.
        SDL_SetClipboardText(clipboardBefore);
        std::string trace;
        for (const auto& [code, mod] : keys) {
            key(code, SDL_KEYDOWN, false, mod);
            key(code, SDL_KEYUP, false, mod);
            // A failure then names the keys pressed, with ^ before a key that had any modifier,
            // Shift and Ctrl alike.
            trace += fmt::format("{}{} ", mod ? "^" : "", SDL_GetKeyName(code));
        }
        // A case without typing sends no text event at all, not an empty one, so the selection is
        // checked as the keys left it.
        if (*typed) type(typed);
        SCOPED_TRACE(trace + typed);
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->selectedText(), selected);
        EXPECT_EQ(clipboard(), clipboardAfter);
        // Each case has a field of its own, so neither caret nor selection carries over to the
        // next.
        field.remove();
        test.step();
    }
    EXPECT_THAT(heard, IsEmpty());
}

// Where the field's text begins, and how wide its first characters are drawn.
struct Layout {
    double left;
    std::function<double(std::string_view)> width;
};

// Finds the drawn text by its content, so the text must be unlike that of other things shown. The
// style is copied into the returned function, while the controls are held by reference and must
// outlive it.
Layout layoutOf(drive::Controls& run, const TextField& field) {
    for (const drive::Shown& shown : run.tree()) {
        if (shown.text == field.text()) {
            const auto& style = static_cast<const Text&>(*shown.object).style();
            return {shown.bounds.left, [&run, style](std::string_view text) {
                        return run.runtime().graphics.textWidth(style.font, style.size, text);
                    }};
        }
    }
    // Fatal assertions need a function that returns void, so the failure is recorded and an empty
    // layout returned.
    ADD_FAILURE() << "the field's text is not shown";
    return {};
}

TEST_F(WindowInput, AMouseSelectsAsOnADesktopAndAFingerOnlyMovesTheCaret) {
    const auto field = addField();
    field->setText("Ana Bea Cleo");
    const auto [left, width] = layoutOf(test, *field);
    // The point just behind the given letters: at("Ana B") lies between B and e in "Ana Bea Cleo".
    // The letters are only measured and need not be in the field.
    const auto at = [&](std::string_view before) { return Vec2{left + width(before), kCentre.y}; };

    mouse(SDL_PRESSED, at("Ana B"));
    mouse(SDL_RELEASED, at("Ana B"));
    type("x");
    EXPECT_EQ(field->text(), "Ana Bxea Cleo");

    mouse(SDL_PRESSED, at("Ana "));
    dragMouse(at("Ana Bx"));
    dragMouse(at("Ana Bxea"));
    mouse(SDL_RELEASED, at("Ana Bxea"));
    EXPECT_EQ(field->selectedText(), "Bxea");

    const std::pair<std::string_view, const char*> doubleClicks[] = {
        {"Ana Bxea Cl", "Cleo"}, {"A", "Ana"}, {"Ana Bxea Cleo  ", "Cleo"}};
    for (const auto& [before, word] : doubleClicks) {
        // The press lands 3 to the left and the drag moves those 3 back, as a hand shakes during a
        // double click; the whole word must stay selected. The last case points past the end of
        // the text and takes the last word.
        mouse(SDL_PRESSED, at(before) - Vec2{3, 0}, 2);
        dragMouse(at(before));
        mouse(SDL_RELEASED, at(before), 2);
        EXPECT_EQ(field->selectedText(), word) << before;
    }

    // The same path that selected "Bxea" with the mouse. A finger drops the old selection, makes
    // none, and leaves the caret where it was lifted.
    runtime.input.touch(TouchPhase::began, at("Ana "), 2);
    runtime.input.touch(TouchPhase::moved, at("Ana Bxea"), 2);
    runtime.input.touch(TouchPhase::ended, at("Ana Bxea"), 2);
    EXPECT_EQ(field->selectedText(), "");
    type("!");
    EXPECT_EQ(field->text(), "Ana Bxea! Cleo");
}

// WCAG's ratio of two colours' luminances: 1 for the same, 21 for black and white.
double contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        // Undoes the sRGB curve, since luminance is a sum of linear light: straight near black, a
        // power above.
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(WindowInput, ASelectionIsDrawnUnderItsTextAndKeepsItReadable) {
    constexpr double kReadable = 4.5;
    constexpr double kSeen = 1.3;
    // A light and a dark ink, because a highlight fit for one of them could hide the other.
    for (const Color ink : {kWhite, Color::hex(0x101A36)}) {
        const auto field = addField(ink);
        field->setText("Ana Bea");
        // Three steps left put the caret before "Bea", and three with Shift select it.
        press({SDLK_LEFT, SDLK_LEFT, SDLK_LEFT});
        for (int i = 0; i < 3; ++i) key(SDLK_RIGHT, SDL_KEYDOWN, false, kShift);
        const auto [left, width] = layoutOf(test, *field);

        const std::vector<drive::Shown> shown = test.tree();
        const auto textAt = std::ranges::find(shown, std::optional<std::string>("Ana Bea"), &drive::Shown::text);
        // Searches only what is drawn before the text. A highlight drawn over it is not found, and
        // the search then returns textAt, which the assertion below refuses.
        const auto highlight = std::find_if(shown.begin(), textAt, [&](const drive::Shown& drawn) {
            return drawn.kind == "rect" && std::abs(drawn.bounds.left - (left + width("Ana "))) < 0.01 &&
                   std::abs(drawn.bounds.right - (left + width("Ana Bea"))) < 0.01;
        });
        ASSERT_NE(highlight, textAt) << "the selection is drawn under the text";
        // The first thing drawn is the field's ground, which the highlight must stand out from.
        const Color ground = static_cast<const Shape&>(*shown.front().object).color;
        const Color marked = static_cast<const Shape&>(*highlight->object).color;
        EXPECT_GE(contrast(marked, ink), kReadable);
        EXPECT_GE(contrast(marked, ground), kSeen);
        // The two rectangles are the ground and the highlight; a caret would be a third.
        EXPECT_EQ(std::ranges::count(shown, "rect", &drive::Shown::kind), 2) << "and the caret is not";
        field.remove();
        test.step();
    }
}

TEST_F(WindowInput, AHiddenOrRemovedFieldTakesNoTyping) {
    const auto field = addField();
    int submitted = 0;
    scope.listen(field->submitted, [&] {
        ++submitted;
        field.remove();
    });
    // Hiding the stage hides the field with it. The field still has the focus, yet typing, edit()
    // and submit() must all come to nothing.
    test.stage().visible = false;
    type("a");
    field->edit("b");
    field->submit();
    test.stage().visible = true;
    // This Return submits, and the listener removes the field in the middle of it. The next one
    // finds no field and reaches the app, which is the single "enter" heard.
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
    // Pressed before the alerts appear, so the app hears it and its release below must not answer
    // them.
    key(SDLK_RETURN, SDL_KEYDOWN);
    // Both alerts are asked for at once, and each is answered in turn.
    for (int i = 0; i < 2; ++i)
        runtime.alerts.show({"Quit?", "", {"Yes", "No"}}, [&](int button) { answers.push_back(button); });
    const Vec2 onYes = kCentre + Vec2{-120, 40};

    key(SDLK_RETURN, SDL_KEYUP);
    // A touch that ends on Yes without having begun there. Escape does not answer either.
    runtime.input.touch(TouchPhase::ended, onYes);
    press({SDLK_ESCAPE});
    EXPECT_THAT(answers, IsEmpty());

    press({SDLK_RIGHT, SDLK_RETURN});
    mouse(SDL_PRESSED, onYes);
    mouse(SDL_RELEASED, onYes);
    // Buttons count from 1: the keys choose No on the first alert, the mouse Yes on the second.
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_THAT(runtime.overlay().children(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("enter"));
}

// The screen's own rules for a nickname hold for what is pasted, and the name that a new player is given goes as
// soon as the player types.
TEST(NicknameInAWindow, APasteIsFilteredAsTypingIs) {
    useClipboard();
    support::TestGame test({.scene = "gameNickName"});
    test.finishEffect();
    host::Controls controls(test.runtime());
    const auto press = [&](SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        controls.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = mod}}});
        controls.handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = code, .mod = mod}}});
    };
    const auto type = [&](std::string_view text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, text.size());
        controls.handle(event);
    };
    // The screen gives its field the focus by itself, with the given name selected, so the first
    // typing replaces it.
    const TextField& field = *test.runtime().input.focus;
    EXPECT_EQ(field.selectedText(), "Anonymous");
    type("Zed");
    EXPECT_EQ(field.text(), "Zed");

    const Chord all{SDLK_a, KMOD_LCTRL};
    // The cases run on one field in order, so the text of one is the start of the next. Too long a
    // paste is cut to 13 characters: "Ze 7" takes nine of the ten digits. One with a character
    // that is not allowed is refused whole, and the old text stays selected.
    const struct {
        Chord before;
        const char* pasted;
        const char* text;
        const char* selected;
    } pastes[] = {{all, "abcdefghijklmnopqrst", "abcdefghijklm", ""},
                  {all, "Ze 7", "Ze 7", ""},
                  {all, "Zé 7", "Ze 7", "Ze 7"},
                  {all, "Ze-7", "Ze 7", "Ze 7"},
                  {{SDLK_END}, "1234567890", "Ze 7123456789", ""}};
    for (const auto& [before, pasted, text, selected] : pastes) {
        press(before.key, before.mod);
        SDL_SetClipboardText(pasted);
        press(SDLK_v, KMOD_LCTRL);
        EXPECT_EQ(field.text(), text) << pasted;
        EXPECT_EQ(field.selectedText(), selected) << pasted;
    }
}

TEST(Pacer, KeepsSixtyStepsASecondAtAnyRateAndWritesOffAStall) {
    using namespace std::chrono_literals;
    // At 12 pictures a second each one owes five steps, and at 144 most owe none. Ten seconds must
    // come to 600 either way, give or take one.
    for (const int picturesPerSecond : {12, 30, 59, 60, 144}) {
        host::Pacer::Clock::time_point now;
        host::Pacer pacer(now);
        int steps = 0;
        for (int i = 0; i < 10 * picturesPerSecond; ++i)
            steps += pacer.stepsDue(now += 1'000'000'000ns / picturesPerSecond);
        EXPECT_NEAR(steps, 600, 1) << picturesPerSecond;
        // Five seconds would owe 300 steps. The pacer gives one and forgets the rest, so the game
        // does not race to catch up.
        EXPECT_EQ(pacer.stepsDue(now + 5s), 1);
    }
}

}  // namespace
