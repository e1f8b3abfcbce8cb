/*
 * Turns SDL's mouse, finger, key and text events into touches, keys and edits for the engine.
 * Events come in through `handle`, and positions are converted with what `fit` was last given, so
 * it must be called before them and again when the window changes. A text field that takes typing
 * gets first pick of each key press, and the engine's key input gets what is left. The left
 * button, fingers and keys are remembered while down, so a release whose press was not passed on
 * is dropped. `followFocus` keeps SDL's text input in step with the focus, and typed characters
 * depend on it.
 */
#include "host/video/controls.hpp"

#include "engine/textField.hpp"
#include "engine/utf8.hpp"

namespace host {
namespace {

using engine::KeyPhase;
using engine::TouchPhase;

constexpr int kMouseId = 1;
// Fingers count up from here, clear of the mouse's id.
constexpr int kFirstFingerId = 2;
constexpr double kPointsPerWheelNotch = 60;

// Keys that mean the same share a name: both Enter keys, and Backspace with a phone's back key, so
// Backspace outside a text field goes back. The rest take SDL's name in lower case, as "Escape"
// becomes "escape".
std::string nameOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_AC_BACK:
        case SDLK_BACKSPACE: return "back";
        case SDLK_DELETE: return "deleteForward";
        case SDLK_KP_0: return "numPad0";
        default: return engine::utf8::lower(SDL_GetKeyName(key));
    }
}

std::optional<engine::EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return engine::EditKey::left;
        case SDLK_RIGHT: return engine::EditKey::right;
        case SDLK_HOME: return engine::EditKey::home;
        case SDLK_END: return engine::EditKey::end;
        case SDLK_BACKSPACE: return engine::EditKey::backspace;
        case SDLK_DELETE: return engine::EditKey::erase;
        default: return std::nullopt;
    }
}

// What a desktop field does with the clipboard and with a selection, by the keys of every desktop.
enum class Command { none, selectAll, copy, cut, paste };

Command commandOf(const SDL_Keysym& key) {
    const bool control = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    switch (key.sym) {
        case SDLK_a: return control ? Command::selectAll : Command::none;
        case SDLK_c: return control ? Command::copy : Command::none;
        case SDLK_x: return control ? Command::cut : Command::none;
        case SDLK_v: return control ? Command::paste : Command::none;
        // Shift is looked at first, so with both held Insert pastes.
        case SDLK_INSERT: return shift ? Command::paste : control ? Command::copy : Command::none;
        // Delete without Shift is no command, and is left for `editKeyOf` to read as a plain
        // erase.
        case SDLK_DELETE: return shift ? Command::cut : Command::none;
        default: return Command::none;
    }
}

void run(Command command, engine::TextField& field) {
    const std::string selected = field.selectedText();
    switch (command) {
        case Command::none: return;
        case Command::selectAll: return field.selectAll();
        case Command::copy:
            if (!selected.empty()) SDL_SetClipboardText(selected.c_str());
            return;
        case Command::cut:
            // Cutting nothing must leave the clipboard as it was, and must not erase the character
            // beside the cursor.
            if (selected.empty()) return;
            SDL_SetClipboardText(selected.c_str());
            return field.press(engine::EditKey::erase);
        // SDL hands over a copy that the caller has to free; the temporary owner does so once
        // `type` has returned.
        case Command::paste: return field.type(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
    }
}

bool isCharacter(SDL_Keycode key) {
    // SDL marks keys that have no character, such as F1 and the arrows, with the scancode bit.
    // Escape and Tab have codes below that of space.
    return key >= SDLK_SPACE && (key & SDLK_SCANCODE_MASK) == 0;
}

}  // namespace

Controls::Controls(engine::Runtime& runtime) : runtime_(runtime) {
    // Each of the two would otherwise arrive a second time, dressed up as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the app too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void Controls::fit(const engine::Viewport& viewport, double pixelsPerMouseUnit) {
    viewport_ = viewport;
    // The mouse is reported in window units, which on a dense display are larger than pixels.
    pixelsPerMouseUnit_ = pixelsPerMouseUnit;
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_MOUSEMOTION: return moveMouse(TouchPhase::moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_KEYDOWN: return onKeyDown(event.key);
        case SDL_KEYUP: return onKeyUp(event.key);
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive, so one such notch emits -60.
            // Nothing scrolls beneath an open alert.
            if (!runtime_.alerts.current()) runtime_.input.wheel.emit(-event.wheel.preciseY * kPointsPerWheelNotch);
            return;
        case SDL_TEXTINPUT:
            if (engine::TextField* field = typingField()) field->type(event.text.text);
            return;
        default: return;
    }
}

void Controls::releaseAll() {
    // Forgotten here, the mouse and fingers cannot end their touches a second time when their real
    // releases arrive.
    mouseDown_ = false;
    fingers_.clear();
    runtime_.input.releaseAll();
}

void Controls::followFocus() {
    const bool typing = typingField() != nullptr;
    // Acts only on a difference, so it can be called as often as wanted.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Controls::onMouseButton(const SDL_MouseButtonEvent& button) {
    const bool pressed = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT) {
        moveMouse(pressed ? TouchPhase::began : TouchPhase::ended, button.x, button.y, button.clicks);
    } else if (button.button == SDL_BUTTON_X1) {
        runtime_.input.key({"back", pressed ? KeyPhase::down : KeyPhase::up});
    }
}

void Controls::moveMouse(TouchPhase phase, int x, int y, int clicks) {
    // Moving without the left button held is no touch, and neither is a release whose press was
    // not seen.
    if (phase != TouchPhase::began && !mouseDown_) return;
    mouseDown_ = phase != TouchPhase::ended;
    // The half aims at the middle of the unit: at 2 pixels to a unit, 10 becomes 21, between 20
    // and 22.
    const engine::Vec2 pixel = engine::Vec2{x + 0.5, y + 0.5} * pixelsPerMouseUnit_;
    runtime_.input.touch(phase, viewport_.toContent(pixel), kMouseId, std::max(clicks, 1));
}

void Controls::onFinger(const SDL_TouchFingerEvent& finger) {
    auto slot = std::ranges::find(fingers_, std::optional(finger.fingerId));
    TouchPhase phase = finger.type == SDL_FINGERUP ? TouchPhase::ended : TouchPhase::moved;
    if (slot == fingers_.end()) {
        // A touch pad reports fingers too, but it works the mouse.
        if (finger.type != SDL_FINGERDOWN || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        // Slots are emptied and used again, not removed, so a finger's id holds until it lifts.
        // With ids 2 and 3 down, lifting the first leaves the other as 3, and the next finger
        // becomes 2.
        slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        phase = TouchPhase::began;
    }
    *slot = phase == TouchPhase::ended ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives finger positions as fractions of the window, so they scale by its pixels and not
    // by the mouse's unit.
    const engine::Vec2 pixel{finger.x * viewport_.pixels.width, finger.y * viewport_.pixels.height};
    runtime_.input.touch(phase, viewport_.toContent(pixel), kFirstFingerId + static_cast<int>(slot - fingers_.begin()));
}

void Controls::onKeyDown(const SDL_KeyboardEvent& key) {
    // The field comes before the test for repeats, so that a held Backspace goes on erasing.
    // Elsewhere a held key counts once.
    if (editText(key.keysym) || key.repeat) return;
    keysDown_.insert(key.keysym.sym);
    const bool claimed = runtime_.input.key({nameOf(key.keysym.sym), KeyPhase::down});
    if (key.keysym.sym == SDLK_ESCAPE) escapeClaimed_ = claimed;
}

void Controls::onKeyUp(const SDL_KeyboardEvent& key) {
    // Keys that a text field took were not noted when pressed, so their releases end here as well.
    if (keysDown_.erase(key.keysym.sym) == 0) return;
    // Read before the release is sent: if that changes the scene, Escape has done its work, and a
    // back key would act on the new scene.
    const auto visit = runtime_.scenes.visits();
    const bool claimed = runtime_.input.key({nameOf(key.keysym.sym), KeyPhase::up});
    // Some screens know only a phone's back key, and a player at a desk will try Escape.
    if (key.keysym.sym == SDLK_ESCAPE && !claimed && !escapeClaimed_ && visit == runtime_.scenes.visits()) {
        // Escape is already up by now, so both halves of the back key are sent at once.
        runtime_.input.key({"back", KeyPhase::down});
        runtime_.input.key({"back", KeyPhase::up});
    }
}

// Says whether the key belongs to a text field. Characters do, though they reach it as text events.
bool Controls::editText(const SDL_Keysym& key) {
    engine::TextField* field = typingField();
    if (!field) return false;
    // Commands are looked for first: Shift+Delete would otherwise only erase, and Ctrl+V would
    // pass for a character.
    if (const Command command = commandOf(key); command != Command::none) {
        run(command, *field);
    } else if (const auto editKey = editKeyOf(key.sym)) {
        // With Shift held, the field is told to select as the cursor moves.
        field->press(*editKey, /*select=*/(key.mod & KMOD_SHIFT) != 0);
    } else if (nameOf(key.sym) == "enter") {
        field->submit();
    } else {
        // True keeps a letter typed in the field from also working as a key in the game; Tab,
        // Escape and the function keys give false and go on to the engine.
        return isCharacter(key.sym);
    }
    return true;
}

engine::TextField* Controls::typingField() const {
    const auto& field = runtime_.input.focus;
    // No focus and a focused field that takes no typing both give null, so callers need just one
    // test.
    return field && field->takesTyping() ? &*field : nullptr;
}

}  // namespace host
