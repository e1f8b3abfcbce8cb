/*
 * Places display objects, maps points between their coordinates and the content's, and ends them.
 * Mapping climbs the parents, one `toParent` a step. Listeners live in the object's scope while
 * hot keys and transitions are passed to the runtime, so `retire` ends the scope before anything
 * else.
 */
#include "engine/object.hpp"

#include "engine/runtime.hpp"

namespace engine {
namespace {

bool hasAnchor(Kind kind) {
    return kind != Kind::group && kind != Kind::line && kind != Kind::emitter;
}

}  // namespace

std::string_view nameOf(Kind kind) {
    // Indexed by the enum's value, so the order must match `Kind`; `at` throws when a kind has no
    // name here.
    constexpr std::array kNames{"group", "rect", "circle", "image", "sprite", "line", "text", "emitter"};
    return kNames.at(static_cast<std::size_t>(kind));
}

void Object::moveTo(Vec2 point) {
    x = point.x;
    y = point.y;
}

void Object::place(const Placement& placement) {
    moveTo({placement.x, placement.y});
    anchorX = placement.anchorX;
    anchorY = placement.anchorY;
    setScale(placement.scale);
    rotation = placement.rotation;
    alpha = placement.alpha;
    visible = placement.visible;
}

Transform Object::toParent() const {
    Transform transform = Transform::place(position(), rotation, {scaleX, scaleY});
    if (hasAnchor(kind_) && (anchorX != 0.5 || anchorY != 0.5)) {
        const Box box = localBounds();
        // Moves the origin from the anchor to the centre. With `anchorX` 0 and a width of 100 the
        // shift is +50 along the object's own x axis, and `apply` scales and turns it.
        transform.origin = transform.apply(Vec2{(0.5 - anchorX) * box.width(), (0.5 - anchorY) * box.height()});
    }
    return transform;
}

Transform Object::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Vec2 Object::contentToLocal(Vec2 point) const {
    const auto inverse = toContent().inverse();
    // An object scaled to zero has no inverse, and each point then maps to its origin.
    return inverse ? inverse->apply(point) : Vec2{};
}

void Object::toFront() {
    if (parent_) parent_->insert(*this);
}

void Object::toBack() {
    if (parent_) parent_->insertAtBack(*this);
}

void Object::remove() {
    if (removed()) return;
    retire();
    if (parent_) parent_->release(*this);
}

void Object::retire() {
    // From here `removed` is true, so a `remove` called again from `onRemoved` returns at once.
    scope_.end();
    runtime().bury(shared_from_this());
    onRemoved();
    for (const Action& clearSignal : signalClearers_) clearSignal();
}

Subscription Object::onTouch(Listener<TouchEvent> listener) {
    if (removed()) return {};
    return scope_.listen(touches_, std::move(listener));
}

Subscription Object::onTap(Action action) {
    return onTouch([action = std::move(action)](const TouchEvent& touch) {
        // Other phases are left unclaimed, so they go on to whoever listens next.
        if (touch.phase != TouchPhase::ended) return false;
        action();
        return true;
    });
}

void Object::setHotKey(std::string keyName) {
    runtime().input.bindHotKey(std::move(keyName), *this);
}

Transition Object::animate(const Motion& motion, Action onComplete) {
    return runtime().transitions.start(*this, motion, std::move(onComplete));
}

Transition Object::blink(Millis period) {
    return animate({.alpha = 0, .time = period, .easing = easing::thereAndBack, .times = kForever});
}

void Object::stopAnimating() {
    runtime().transitions.cancelOn(*this);
}

}  // namespace engine
