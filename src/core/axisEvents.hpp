#pragma once

#include "core/vpad.hpp"

namespace core::vpad {

/// For as long as the stick lasts, it raises an `engine::AxisEvent` whenever it is pushed to a side or let go.
/// The stick is read once a frame: call this before adding the frame listener that steers.
void sendAxisEvents(Stick& stick);

}  // namespace core::vpad
