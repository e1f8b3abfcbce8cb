/*
 * Turns a finger or the arrow keys into a speed, an angle and a direction's word, and shows them
 * with a knob. Events only record keys or set the push; the rest happens once a frame, when keys
 * are read if no finger is down, the direction is worked out and noted for the gestures, and the
 * knob is moved. getSequence() takes its combos from those notes.
 */
#include "kit/joyStick.hpp"

#include <array>

#include "core/functions/angles.hpp"
#include "engine/runtime.hpp"

namespace kit {
namespace {

using engine::Vec2;

constexpr engine::Box kPad{0, 640, 640, 960};
constexpr Vec2 kBase{150, 820};
constexpr double kBaseRadius = 100;
constexpr double kKnobRadius = 50;
constexpr double kFixedPush = 75;  // How far the knob stands out for a key or an eight-way push.
constexpr double kAnalogDeadZone = 20;
constexpr double kEightWayDeadZone = 30;

struct Sector {
    std::string_view word;
    int centre;
    Vec2 way;
};

// In order of angle, 45 degrees apart, because sectorOf() uses the position as an index. Y grows
// downwards, so 90 is down.
constexpr std::array<Sector, 8> kSectors{{
    {"right", 0, {1, 0}},
    {"rightdown", 45, {1, 1}},
    {"down", 90, {0, 1}},
    {"leftdown", 135, {-1, 1}},
    {"left", 180, {-1, 0}},
    {"leftup", 225, {-1, -1}},
    {"up", 270, {0, -1}},
    {"rightup", 315, {1, -1}},
}};

const Sector& sectorOf(int degrees) {
    // The remainder closes the circle: 350 degrees is about 7.8 sectors, which rounds to 8 and
    // becomes 0, "right".
    return kSectors[core::nearest(degrees / 45.0) % kSectors.size()];
}

/// -1, 0 or 1. The negative side wins when both are pressed.
double wayOf(bool negative, bool positive) {
    return negative ? -1 : static_cast<double>(positive);
}

}  // namespace

void Stick::create(Mode mode) {
    mode_ = mode;
    // A second call with the knob in place changes the mode only, and does not add the shapes and
    // listeners twice.
    if (!layer_ || knob_) return;

    layer_->toFront();
    layer_->addRect(kPad.size(), engine::cornerAt({kPad.left, kPad.top}), engine::Color::hex(0x4A4F5A));
    const engine::Placement onBase{.x = kBase.x, .y = kBase.y, .alpha = 0.3};
    layer_->addCircle(kBaseRadius, onBase);
    knob_ = layer_->addCircle(kKnobRadius, onBase);
    debug_ = layer_->parent()->addText("", {.size = 24}, {.anchorX = 0, .anchorY = 0, .visible = false});

    engine::Scope& scope = layer_->scope();
    scope.onKey([this](const engine::KeyEvent& event) { key(event); });
    scope.onTouch([this](const engine::TouchEvent& event) { touch(event); });
    scope.onFrame([this] { view_Update(); });
}

std::optional<int> Stick::getSequence() {
    const auto combo = gestures_.take();
    if (!combo) return std::nullopt;
    layer_->runtime().console.print("{}\t{}", combo->number, combo->steps);
    return combo->number;
}

void Stick::destroy() {
    layer_.remove();
    letGo();
    direction_ = {};
    gestures_ = {};
}

void Stick::key(const engine::KeyEvent& event) {
    const bool down = event.phase == engine::KeyPhase::down;
    if (event.keyName == "right") press_.right = down;
    if (event.keyName == "down") press_.down = down;
    if (event.keyName == "left") press_.left = down;
    if (event.keyName == "up") press_.up = down;
}

void Stick::touch(const engine::TouchEvent& event) {
    // Only the left half of the pad steers, x below 320 and y beyond 640. A finger that slides out
    // of it keeps its last push until it lifts.
    if (event.position.x < kPad.centre().x && event.position.y > kPad.top) push(event.position);
    if (!event.held()) letGo();
}

void Stick::push(Vec2 finger) {
    touched_ = true;
    distance_ = std::min(core::CalcDistance(kBase, finger), kBaseRadius);
    // Inside the dead zone only the distance follows the finger; speed and angle stay as they
    // were.
    if (distance_ <= (mode_ == Mode::analog ? kAnalogDeadZone : kEightWayDeadZone)) return;

    angle_ = core::CalcAngle(kBase, finger);
    const Sector& sector = sectorOf(angle_);
    if (mode_ == Mode::analog) {
        // The speed grows with the distance: 50 from the base gives half of fullSpeed_, 100 or
        // more all of it.
        speed_ = core::CalcDirection(finger, kBase, fullSpeed_ / kBaseRadius * distance_);
    } else {
        speed_ = sector.way * fullSpeed_;
        angle_ = sector.centre;
        distance_ = kFixedPush;
    }
    press_.right |= sector.way.x > 0;
    press_.down |= sector.way.y > 0;
    press_.left |= sector.way.x < 0;
    press_.up |= sector.way.y < 0;
}

void Stick::letGo() {
    touched_ = false;
    distance_ = 0;
    speed_ = {};
    // push() only adds presses, and teclado() would take any left over for held keys.
    press_ = {};
}

void Stick::view_Update() {
    // A finger comes before the keys, which would overwrite its speed.
    if (!touched_) teclado();
    view_Direction();
    knob_->moveTo(kBase + core::polar(angle_, distance_));
}

void Stick::teclado() {
    speed_ = Vec2{wayOf(press_.left, press_.right), wayOf(press_.up, press_.down)} * fullSpeed_;
    distance_ = press_ == Press{} ? 0 : kFixedPush;
    // At rest the old angle stays, as a zero speed has none; view_Direction() therefore tells rest
    // by the speed.
    if (speed_ != Vec2{}) angle_ = core::CalcAngle({}, speed_);
}

void Stick::view_Direction() {
    direction_ = speed_ == Vec2{} ? "" : sectorOf(angle_).word;
    gestures_.note(direction_, layer_->runtime().clock.sinceStart());
    debug_->setText(gestures_.steps());
}

}  // namespace kit
