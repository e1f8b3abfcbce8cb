#pragma once

#include <string>
#include <string_view>

#include "engine/clock.hpp"
#include "engine/geometry.hpp"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;  ///< In content points.
    Vec2 start;     ///< Where this finger came down.
    int id = 1;     ///< Tells fingers apart.
    Millis time{};  ///< Since the app started.
    /// For a mouse, how many clicks in quick succession its press made: 2 for a double click. 0 for a finger.
    int clicks = 0;

    /// The finger is on the screen: the touch began or moved.
    bool held() const { return phase == TouchPhase::began || phase == TouchPhase::moved; }
};

enum class KeyPhase { down, up };

/// Letters and digits are named by themselves in lower case; other keys are "left", "right", "up", "down",
/// "space", "enter", "escape", "back" and so on.
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::down;

    bool pressed(std::string_view name) const { return phase == KeyPhase::down && keyName == name; }
    bool released(std::string_view name) const { return phase == KeyPhase::up && keyName == name; }
};

/// A steering stick was pushed to one side, or let go. It is raised with `Runtime::raise`.
struct AxisEvent {
    static constexpr std::string_view kName = "axis";
    enum class Phase { began, ended };

    Phase phase = Phase::began;
    double x = 0;  ///< Below 0 is left.
};

}  // namespace engine
