#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "drive/shown.hpp"
#include "engine/runtime.hpp"
#include "host/desktop.hpp"

namespace drive {

/// What was asked cannot be done, such as tapping a text that is not there.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's hands and eyes on a run time that has no window. Time passes only when it is told to.
class Controls {
public:
    enum class Requests { wait, dontWait };

    virtual ~Controls() = default;

    virtual engine::Runtime& runtime() = 0;
    virtual host::Desktop& platform() = 0;

    // Time.

    /// Before each frame, requests under way may finish. Nothing runs once the app has asked to exit.
    void step(engine::Frames frames = 1, Requests requests = Requests::wait);
    void wait(engine::Millis time) { step(engine::framesFor(time)); }
    /// Steps until `done`, and says whether that came within `limit` of game time.
    bool stepUntil(const std::function<bool()>& done, engine::Millis limit = 60'000ms);
    /// Steps to the end of the scene's effect, if one is running.
    void finishEffect();

    // Fingers and keys.

    /// One event, delivered at once.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int id = 1);
    /// Down and up with no frame between. Taps and drags first wait for the scene's effect, as a player does.
    void tap(engine::Vec2 point);
    /// Taps the middle of what `findText` or `findImage` gives.
    void tapText(std::string_view text);
    void tapImage(std::string_view path);
    /// Down, one move a frame, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void key(std::string name, engine::KeyPhase phase);
    /// Down and up.
    void press(const std::string& name);
    /// Edits the focused text field to that value.
    void text(std::string_view value);
    void submit();
    /// Presses a button of the alert, counted from 1.
    void answer(int button);
    void online(bool connected) { platform().network().setOnline(connected); }

    // What there is to see.

    engine::Frames frame() { return runtime().clock.frame(); }
    std::string scene() { return runtime().scenes.currentName(); }
    bool exited() { return runtime().exitRequested(); }
    const engine::Alert* alert() { return runtime().alerts.current(); }

    std::vector<Shown> tree() { return shownIn(runtime().stage()); }
    /// The frontmost match, preferring one whose middle is on the screen.
    std::optional<Shown> find(const std::function<bool(const Shown&)>& matches);
    std::optional<Shown> findText(std::string_view text);
    /// The end of the path is enough: "back.png".
    std::optional<Shown> findImage(std::string_view path);
    bool shows(std::string_view text) { return findText(text).has_value(); }
    /// Every text, in drawing order.
    std::vector<std::string> texts();
    /// Draws the frame into a PNG file.
    void shot(const std::filesystem::path& file);

    // Each of these gives what is new since it was last asked.

    std::vector<std::string> console() { return platform().journal().takeLines(); }
    std::vector<host::Event> events() { return platform().journal().takeEvents(); }
    std::vector<host::Event> events(std::string_view kind) { return platform().journal().takeEvents(kind); }

private:
    engine::TextField& focusedField();
};

}  // namespace drive
