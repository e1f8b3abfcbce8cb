/*
 * Provides touch controls: a stick that stores a direction for its owner to poll, and buttons that
 * emit key events. The stick puts a large, almost invisible square under its ring or arrows, and
 * that square hears the touches that steer the ring or stray from the arrows. In arrow mode an
 * arrow sets the direction first, then the square decides whether it may stand. Pausing blocks new
 * directions but lets a release through.
 */
#include "core/vpad.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/runtime.hpp"

namespace core::vpad {
namespace {

using engine::Color;
using engine::TouchEvent;
using engine::Vec2;

// Too faint to be seen, but not so faint that touches pass through.
constexpr Color kTouchable = Color::grey(0.2, 0.01);
constexpr engine::Stroke kRim{.width = 4, .color = engine::kWhite.withAlpha(0.5)};
constexpr double kRingAlpha = 0.5;
constexpr double kPressedScale = 0.9;

struct Arrow {
    Vec2 direction;
    double rotation;
    const char* key;
};

// `arrows_` is filled in this order, and later loops pair the two by index. Each rotation turns a
// shape that points right towards its direction, with y growing downwards.
constexpr std::array<Arrow, 4> kArrows{
    {{{1, 0}, 0, "right"}, {{0, 1}, 90, "down"}, {{-1, 0}, 180, "left"}, {{0, -1}, 270, "up"}}};

bool isAnalog(std::string_view mode) {
    // Only `mode` is lowered, so `kAnalogMode` itself must stay in lower case. The letter is taken
    // as unsigned char because `std::tolower` is undefined for negative values other than EOF.
    return std::ranges::equal(mode, kAnalogMode, {}, [](unsigned char letter) { return std::tolower(letter); });
}

double length(Vec2 step) {
    return std::hypot(step.x, step.y);
}

void fillWith(engine::Shape& shape, const std::string& picture) {
    shape.setPicture(picture);
    // The shapes start in the almost transparent `kTouchable`, which would tint the picture down
    // to nearly nothing; white shows it as it is.
    shape.color = engine::kWhite;
}

}  // namespace

Stick::Stick(engine::Runtime& runtime, double size, std::string_view mode)
    : Group(runtime), size_(size), arrowDistance_(size / 2), square_(addRect({3 * size, 3 * size}, {}, kTouchable)) {
    if (isAnalog(mode)) {
        addRing();
    } else {
        addArrows();
    }
}

void Stick::addRing() {
    ring_ = addCircle(size_, {.alpha = kRingAlpha}, kTouchable);
    ring_->stroke = kRim;
    knob_ = addCircle(0.4 * size_, {.alpha = kRingAlpha}, Color::grey(0.4, 0.2));
    knob_->stroke = {.width = kRim.width};
    square_->onTouch([this](const TouchEvent& touch) { touchRing(touch); });
}

void Stick::addArrows() {
    for (const Arrow& arrow : kArrows) {
        const auto key = addRoundedRect({size_ / 2, size_ / 2}, 0.05 * size_, {.rotation = arrow.rotation}, kTouchable);
        key->moveTo(arrow.direction * arrowDistance_);
        key->stroke = kRim;
        // Capturing the entry by reference is sound because `kArrows` lives as long as the
        // program.
        key->onTouch([this, &arrow](const TouchEvent& touch) { touchArrow(touch, arrow.direction); });
        arrows_.push_back(key);
    }
    square_->onTouch([this](const TouchEvent& touch) { touchAroundArrows(touch); });
}

void Stick::fill(const std::string& picture) {
    if (ring_) fillWith(*ring_, picture);
    for (const auto& arrow : arrows_) fillWith(*arrow, picture);
}

void Stick::axis(std::string_view value) {
    arrowDistance_ = size_ / 3.6;
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        const Vec2 direction = kArrows[i].direction;
        // Up and down have an x of 0 and vanish for "horizontal"; left and right vanish for
        // "vertical". Any other value hides none, though the arrows still move closer.
        if (value == (direction.x == 0 ? "horizontal" : "vertical")) arrows_[i]->visible = false;
        arrows_[i]->moveTo(direction * arrowDistance_);
        arrows_[i]->size.width = size_ / 1.9;
    }
}

// Hidden arrows get no key, so `axis` has to be called before this. On the ring the marks lie half
// a radius out: at size 96 that is 48 from the middle, an output of 0.5.
void Stick::useArrowKeys() {
    if (ring_) {
        // Empty groups mark where each key puts its finger.
        addGroup({.x = -size_ / 2})->setHotKey("left");
        addGroup({.x = size_ / 2})->setHotKey("right");
    }
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        if (arrows_[i]->visible) arrows_[i]->setHotKey(kArrows[i].key);
    }
}

void Stick::hide() {
    if (ring_) ring_->alpha = knob_->alpha = 0;
}

void Stick::show() {
    if (ring_) ring_->alpha = knob_->alpha = kRingAlpha;
}

void Stick::touchRing(const TouchEvent& touch) {
    if (touch.held() && paused_) return;
    const Vec2 point = square_->contentToLocal(touch.position);
    // A finger at or beyond the ring's radius counts as a release: the knob springs back and the
    // output is zero. At size 96, a finger at (48, 0) gives (0.5, 0), while one at (100, 0) gives
    // (0, 0).
    knob_->moveTo(touch.held() && length(point) < size_ ? point : Vec2{});
    output_ = {knob_->x / size_, knob_->y / size_};
}

void Stick::touchArrow(const TouchEvent& touch, Vec2 direction) {
    if (touch.held() && !paused_) output_ = direction;
}

// Hears every touch on the pad, after the arrow under the finger. Only a band through the arrows holds a direction.
void Stick::touchAroundArrows(const TouchEvent& touch) {
    // The width of an arrow lies along its direction, so half of it is the band's reach to either
    // side. At size 96 before `axis`, the arrows are 48 wide at distance 48: a finger 60 from the
    // middle keeps its direction, and one at 80 loses it.
    const double offBand = std::abs(length(square_->contentToLocal(touch.position)) - arrowDistance_);
    const bool strayed = offBand > arrows_.front()->size.width / 2;
    if (!touch.held() || (strayed && !paused_)) output_ = {};
}

Button::Button(engine::Runtime& runtime, double radius, std::string keyName)
    : Group(runtime), keyName_(std::move(keyName)), face_(addCircle(radius, {}, Color::grey(0.2, 0.9))) {
    face_->stroke = {.width = 6};
    activate();
}

Button::Button(engine::Runtime& runtime, std::string picture, std::string keyName)
    : Group(runtime), keyName_(std::move(keyName)), face_(addImage(std::move(picture))) {
    activate();
}

void Button::activate() {
    // The constructors already call this, so a further call while the button listens must not add
    // a second listener, which would double the key events.
    if (listener_.active()) return;
    listener_ = onTouch([this](const TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) press();
        if (!touch.held()) letGo();
        return true;
    });
}

void Button::press() {
    // A finger that slid off never let go: pressing again must not shrink the button further.
    if (!restingScale_) restingScale_ = Vec2{scaleX, scaleY};
    scaleX = restingScale_->x * kPressedScale;
    scaleY = restingScale_->y * kPressedScale;
    runtime().input.keys.emit({keyName_, engine::KeyPhase::down});
}

void Button::letGo() {
    if (restingScale_) {
        scaleX = restingScale_->x;
        scaleY = restingScale_->y;
        restingScale_.reset();
    }
    runtime().input.keys.emit({keyName_, engine::KeyPhase::up});
}

// `add` supplies the Runtime that the constructor takes first; the two button makers below rely on
// the same.
engine::Handle<Stick> newStick(engine::Group& parent, double size, std::string_view mode) {
    return parent.add<Stick>(size, mode);
}

engine::Handle<Button> newButton(engine::Group& parent, double radius, std::string keyName) {
    return parent.add<Button>(radius, std::move(keyName));
}

engine::Handle<Button> newButton(engine::Group& parent, std::string picture, std::string keyName) {
    return parent.add<Button>(std::move(picture), std::move(keyName));
}

}  // namespace core::vpad
