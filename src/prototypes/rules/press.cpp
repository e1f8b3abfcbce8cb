/*
 * Turns axis events into a side to steer to, and the last key event into a change of speed.
 */
#include "prototypes/rules/press.hpp"

namespace prototypes {

void Press::onAxis(const engine::AxisEvent& event) {
    if (event.phase == engine::AxisEvent::Phase::ended) {
        axis = {};
        return;
    }
    axis.enable = true;
    // At exactly 0 the last side stays.
    if (event.x != 0) axis.direction = event.x < 0 ? Side::left : Side::right;
}

double Press::pedals(double acell, double stop) const {
    if (button.pressed(kThrottleKey)) return acell;
    return button.pressed(kBrakeKey) ? -stop : 0;
}

}  // namespace prototypes
