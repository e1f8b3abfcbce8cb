#include "core/axisEvents.hpp"

#include "core/functions/numbers.hpp"
#include "engine/runtime.hpp"

namespace core::vpad {
namespace {

// Only the side counts, so a thumb that rests near the middle must not steer.
constexpr double kDeadZone = 0.1;

}  // namespace

void sendAxisEvents(Stick& stick) {
    stick.scope().onFrame([&stick, lastSide = 0]() mutable {
        using Phase = engine::AxisEvent::Phase;
        const double x = stick.getSpeed().x;
        const int side = std::abs(x) > kDeadZone ? Sgn(x) : 0;
        if (side == lastSide) return;
        lastSide = side;
        stick.runtime().raise(side == 0 ? engine::AxisEvent{Phase::ended} : engine::AxisEvent{Phase::began, x});
    });
}

}  // namespace core::vpad
