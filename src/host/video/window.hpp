#pragma once

#include <functional>

#include "host/video/screen.hpp"

namespace host {

/// The game's window, and the loop that runs an app in it.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display. Make it before any `Screen` of the process has drawn.
    /// It opens at the size that suits the desktop, unless `size` says otherwise.
    explicit Window(Screen& screen, std::optional<engine::Size> size = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Feeds, steps and draws the app until it asks to exit or the window is closed.
    /// `onSuspend` hears when time stops, because the window is minimised, and when it goes on.
    void run(engine::Runtime& runtime, std::function<void(bool suspended)> onSuspend);
    /// For an app that is stepped by hand: hears the window's events that wait, as the loop does before its steps, and
    /// then draws and shows the app's picture, as the loop does after them. Says what it had to draw.
    engine::Redrawn showStepped(engine::Runtime& runtime);
    /// How frames reach it, in a word: "part", "age", "copy" or "whole".
    std::string_view way() const;

private:
    Screen& screen_;
};

}  // namespace host
