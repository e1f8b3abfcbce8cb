/*
 * Wraps one engine object, a still picture or an animated sheet, and adds a collision box,
 * spinning, pulsing, blinking and travel along a list of points. Creating a picture replaces the
 * object and resets the state of these effects. They run as timers in the object's own scope and
 * share fields with the methods that start them. On a path, a repeating timer moves the object by
 * the current point's step, and arrival picks the next point and its step.
 */
#include "kit/moduleSprite.hpp"

#include <stdexcept>

#include "core/functions/angles.hpp"
#include "engine/runtime.hpp"

namespace kit {
namespace {

using engine::Millis;
using engine::Vec2;

constexpr Millis kTick = 0ms;
constexpr int kMarkers = 8;
constexpr double kMarkerRadius = 2;
constexpr double kMarkerPitch = 10;
constexpr engine::Placement kMarkerColumn{.x = 100, .y = 100, .alpha = 0.8, .visible = false};
constexpr double kDefaultSpeed = 3;
constexpr double kStepsPerReach = 1.5;  // A point counts as reached within two thirds of a step.

}  // namespace

// Until `create` the sprite has a removed object, so that it is as harmless then as after `destroy`.
Sprite::Sprite(engine::Group& group) : group_(group), spr_(group.addRect({})) {
    spr_.remove();
}

void Sprite::create(const std::string& path) {
    // The check comes before anything is replaced, so a missing picture throws and leaves the
    // present object in place.
    requirePicture(path);
    adopt(group_.addImage(path));
}

void Sprite::create(const std::string& path, engine::Size frame, int numFrames,
                    std::vector<engine::Sequence> sequences) {
    requirePicture(path);
    if (sequences.empty()) sequences.push_back({.name = "default", .frames = {1}, .time = 100ms});
    const auto sheet = engine::Sheet::grid(group_.runtime(), path, frame, numFrames);
    sheet->sequences = std::move(sequences);
    adopt(group_.addSprite(sheet));
}

void Sprite::requirePicture(const std::string& path) const {
    if (!group_.runtime().graphics.pictureSize(path)) {
        throw std::runtime_error("ERROR \n\nImage not found\n" + path + "\n");
    }
}

void Sprite::adopt(engine::Handle<engine::Shape> object) {
    destroy();
    spr_ = std::move(object);
    // This has to precede `measure`, as it clears the box that `measure` fills.
    startAfresh();
    measure();
    // Counting on from the markers that exist means a second `create` adds none. They stand at y =
    // 110, 120 and so on to 180.
    for (int i = static_cast<int>(view_.size()) + 1; i <= kMarkers; ++i) {
        view_.emplace_back(group_.addCircle(kMarkerRadius, kMarkerColumn))->y += kMarkerPitch * i;
    }
}

// The last object took its timers with it, so a wait that it left unfinished would never end.
void Sprite::startAfresh() {
    id_ = 0;
    box_ = {};
    spin_ = setupAngle_ = 0;
    pulse_ = blink_ = {};
    pulseScale_ = 1;
    atual_ = 0;
    halted_ = facesTarget_ = false;
}

void Sprite::measure() {
    box_.Width = spr_->size.width * spr_->scaleX;
    box_.Height = spr_->size.height * spr_->scaleY;
}

void Sprite::setFillColor(double red, double green, double blue) {
    spr_->color = core::SetColor(red, green, blue);
}

void Sprite::scale(double factor) {
    newScale_ = factor;
    spr_->setScale(factor);
    measure();
}

void Sprite::setSequence(std::string_view name) {
    // A still picture is not an engine sprite, so the cast gives null and the call does nothing.
    auto* animated = dynamic_cast<engine::Sprite*>(&*spr_);
    if (animated && animated->setSequence(name)) animated->play();
}

void Sprite::debug() {
    for (const auto& marker : view_) {
        marker->visible = true;
        marker->toFront();
    }
}

void Sprite::reduction(double points) {
    // The trim uses the factor given to the last `scale`: 5 points at a scale of 2 take off 10.
    // Call `scale` first, since it does not adjust a trim already set.
    box_.reduction_R = box_.reduction_L = box_.reduction_U = box_.reduction_D = points * newScale_;
}

core::CollisionBox Sprite::collisionBox() const {
    // Only size and trims are stored; position and angle are read from the object at each call, so
    // they follow its movement.
    core::CollisionBox box = box_;
    box.position = spr_->position();
    box.angle = spr_->rotation;
    return box;
}

void Sprite::rotate(double speed) {
    spin_ = speed;
    setRotate();
}

void Sprite::setRotate() {
    spr_->scope().every(kTick, [this] {
        const double angle = getAngle() + spin_;
        turnTo(angle);
        // The excess is dropped at the wrap: 358 + 3 = 361 becomes 0, not 1.
        if (angle > 360) turnTo(0);
        if (angle < 0) turnTo(360);
    });
}

void Sprite::pulse(Millis halfPeriod, double smallerScale) {
    pulse_.halfPeriod = halfPeriod;
    pulse_.enable = true;
    pulseScale_ = smallerScale;
    setPulse();
}

void Sprite::setPulse() {
    // Each turn books the next, so clearing `enable` ends the chain when the pending turn comes
    // due.
    spr_->scope().after(pulse_.halfPeriod, [this] {
        if (!pulse_.enable) return;
        setPulse();
        // The box is measured once in each half period, before the new animation starts, so it
        // does not follow the sizes in between.
        measure();
        pulse_.changer = !pulse_.changer;
        spr_->animate({.scale = pulse_.changer ? 1 : pulseScale_, .time = pulse_.halfPeriod});
    });
}

void Sprite::blink(Millis halfPeriod) {
    blink_.halfPeriod = halfPeriod;
    blink_.enable = true;
    setBlink();
}

void Sprite::setBlink() {
    spr_->scope().after(blink_.halfPeriod, [this] {
        if (blink_.enable) {
            setBlink();
            blink_.changer = !blink_.changer;
        }
        // Once blinking is disabled, the pending turn hides the object and books no other.
        spr_->visible = blink_.enable && blink_.changer;
    });
}

void Sprite::addPoint(Vec2 point, double speed, Millis pause) {
    // Speed 0 marks a point to pause at, and the sprite leaves it at the speed of the point
    // before. So the first point cannot be one, nor can two follow each other: after speeds 5 and
    // 0, another 0 becomes 3.
    const bool mayPause = !point_.empty() && point_.back().speed > 0;
    if (speed <= 0) speed = mayPause ? 0 : kDefaultSpeed;
    point_.push_back({point, speed, pause});
}

void Sprite::autoDirection(double offset) {
    facesTarget_ = true;
    setupAngle_ = offset;
}

Vec2 Sprite::setDirection(Vec2 target, double speed) {
    // The speed is kept because `reached` derives its tolerance from it.
    raio_ = speed;
    return core::CalcDirection(target, spr_->position(), speed);
}

void Sprite::moveTo() {
    if (point_.empty()) return;
    // A point's speed applies to the way onward from it, so the way to the first point uses the
    // default.
    point_.front().step = setDirection(point_.front().position, kDefaultSpeed);
    setupMoveTo();
}

void Sprite::setupMoveTo() {
    spr_->scope().every(kTick, [this] {
        if (point_.empty()) return;
        if (!halted_) travel();
        // Turning comes after travelling, which may have moved on to the next point, so the sprite
        // faces its new target in the same tick.
        if (facesTarget_) rotation(core::CalcAngle(spr_->position(), point_[atual_].position));
    });
}

void Sprite::travel() {
    spr_->moveTo(spr_->position() + point_[atual_].step);
    if (reached(point_[atual_])) arrive();
}

bool Sprite::reached(const Waypoint& point) const {
    // A diagonal step is long enough to jump clean over the point, which must not send the sprite off for ever.
    const Vec2 left = point.position - spr_->position();
    // The product turns negative once the point lies behind: at 103 with a step of +3 and the
    // point at 100, it is -3 * 3 = -9. Otherwise, at speed 3, being within 2 points is enough.
    const bool passed = left.x * point.step.x + left.y * point.step.y < 0;
    return passed || core::CalcDistance(spr_->position(), point.position) <= raio_ / kStepsPerReach;
}

void Sprite::arrive() {
    const Waypoint& point = point_[atual_];
    if (point.speed > 0) return leaveAt(point.speed);
    // Stops `travel` during the pause; without it the timer would keep stepping and arrive again
    // at each tick.
    halted_ = true;
    // The index before is valid, because `addPoint` never lets the first point have speed 0.
    spr_->scope().after(point.pause, [this] { leaveAt(point_[atual_ - 1].speed); });
}

void Sprite::leaveAt(double speed) {
    // Without a loop the sprite stays halted at the last point. With one, the remainder leads back
    // to the start: of three points, index 2 is followed by 0.
    halted_ = !loop_ && atual_ + 1 == point_.size();
    if (halted_) return;
    atual_ = (atual_ + 1) % point_.size();
    // The step is worked out from where the sprite really stands, so a small miss at one point is
    // not carried to the next.
    point_[atual_].step = setDirection(point_[atual_].position, speed);
}

}  // namespace kit
