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
    explicit Controls(engine::Runtime& runtime);

    /// On a dense display the mouse counts in units of several pixels.
    void fit(const engine::Viewport& viewport, double pixelsPerMouseUnit);
    void handle(const SDL_Event& event);
    /// Lifts every finger and hot key.
    void releaseAll();
    /// Has the system compose characters only while a text field takes them, so that no input method pops up in a race.
    void followFocus();

private:
    void onMouseButton(const SDL_MouseButtonEvent& button);
    void onFinger(const SDL_TouchFingerEvent& finger);
    void moveMouse(engine::TouchPhase phase, int x, int y, int clicks = 1);
    void onKeyDown(const SDL_KeyboardEvent& key);
    void onKeyUp(const SDL_KeyboardEvent& key);
    bool editText(const SDL_Keysym& key);
    engine::TextField* typingField() const;

    engine::Runtime& runtime_;
    engine::Viewport viewport_;
    double pixelsPerMouseUnit_ = 1;
    bool mouseDown_ = false;
    std::vector<std::optional<SDL_FingerID>> fingers_;  // A finger's place here gives its touch id.
    std::set<SDL_Keycode> keysDown_;                    // Those whose press the app has heard of.
    bool escapeClaimed_ = false;
};

}  // namespace host
