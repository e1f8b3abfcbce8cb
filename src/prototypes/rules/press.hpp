#pragma once

#include "engine/events.hpp"

namespace prototypes {

inline constexpr const char* kBrakeKey = "A";
inline constexpr const char* kThrottleKey = "B";

enum class Side { left = -1, none, right };

constexpr int sign(Side side) {
    return static_cast<int>(side);
}

/// What the player is doing with the controls.
struct Press {
    /// The last key event, whatever the key: a pedal acts until another event takes its place.
    engine::KeyEvent button;

    struct Axis {
        bool enable = false;
        Side direction = Side::none;
    } axis;

    void onKey(const engine::KeyEvent& key) { button = key; }
    void onAxis(const engine::AxisEvent& event);

    /// What the pedals add to the speed in this frame.
    double pedals(double acell, double stop) const;
};

}  // namespace prototypes
