#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/paint/viewport.hpp"
#include "engine/runtime.hpp"
#include "host/video/sdl.hpp"

namespace host {

/// Turns a window's mouse, touch screen and keyboard into the app's input.
class Controls {
public:
    Controls(engine::Runtime& runtime, SDL_Window& window);

    void handle(const SDL_Event& event, const engine::Viewport& viewport);
    /// Lifts every finger and hot key.
    void releaseAll();
    /// Has the system compose characters only while a text field takes them, so that no input method pops up in a race.
    void followFocus();

private:
    void onMouseButton(const SDL_MouseButtonEvent& button, const engine::Viewport& viewport);
    void onFinger(const SDL_TouchFingerEvent& finger, const engine::Viewport& viewport);
    void moveMouse(engine::TouchPhase phase, int x, int y, const engine::Viewport& viewport);
    void onKeyDown(const SDL_KeyboardEvent& key);
    void onKeyUp(const SDL_KeyboardEvent& key);
    bool editText(const SDL_Keysym& key);
    engine::TextField* typingField() const;

    engine::Runtime& runtime_;
    SDL_Window& window_;
    bool mouseDown_ = false;
    std::vector<std::optional<SDL_FingerID>> fingers_;  // A finger's place here gives its touch id.
    std::set<SDL_Keycode> keysDown_;                    // Those whose press the app has heard of.
    bool escapeClaimed_ = false;
};

}  // namespace host
