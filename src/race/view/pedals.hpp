#pragma once

#include "core/vpad.hpp"
#include "race/rules/driving.hpp"

namespace race {

/// The brake and the throttle. The keyboard's down and up arrows press them too.
class Pedals : public engine::Group {
public:
    Pedals(engine::Runtime& runtime, Vec2 brakeAt, Vec2 throttleAt);

    void activate();
    void deactivate();

private:
    engine::Handle<core::vpad::Button> a_;
    engine::Handle<core::vpad::Button> b_;
};

/// What a key event, from the pedals or from any other key, leaves the driver's foot doing.
Pedal pedalAfter(const engine::KeyEvent& key);

}  // namespace race
