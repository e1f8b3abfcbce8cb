/*
 * Builds two on-screen buttons that carry the key names "A" and "B", and turns key events back
 * into a pedal state. The shared constants tie the two halves together, so a name must change for
 * both at once.
 */
#include "race/view/pedals.hpp"

namespace race {
namespace {

constexpr const char* kBrakeKey = "A";
constexpr const char* kThrottleKey = "B";

}  // namespace

Pedals::Pedals(engine::Runtime& runtime, Vec2 brakeAt, Vec2 throttleAt)
    : Group(runtime),
      a_(core::vpad::newButton(*this, "data/graphic/road/freio.png", kBrakeKey)),
      b_(core::vpad::newButton(*this, "data/graphic/road/acelerador.png", kThrottleKey)) {
    a_->moveTo(brakeAt);
    a_->face().color = {1, 0.5, 0.5, 0.9};
    a_->setHotKey("down");
    b_->moveTo(throttleAt);
    b_->face().color = {0.5, 1, 0.5, 0.9};
    b_->setHotKey("up");
}

void Pedals::activate() {
    a_->activate();
    b_->activate();
}

void Pedals::deactivate() {
    a_->deactivate();
    b_->deactivate();
}

// The pedals are tested first, or their own presses would count as otherKey. Whatever matches
// neither and is not a down phase gives released, whichever key it came from.
Pedal pedalAfter(const engine::KeyEvent& key) {
    if (key.pressed(kBrakeKey)) return Pedal::brake;
    if (key.pressed(kThrottleKey)) return Pedal::throttle;
    return key.phase == engine::KeyPhase::down ? Pedal::otherKey : Pedal::released;
}

}  // namespace race
