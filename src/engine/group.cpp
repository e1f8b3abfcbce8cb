/*
 * Makes, holds and lets go of the objects in a group. The `add...` calls build through `add`,
 * which adopts the object before its placement or style is set. `children_` shares ownership while
 * `parent_` is a plain pointer back, so the two must change together. Removing a group passes down
 * the tree through `onRemoved`.
 */
#include "engine/group.hpp"

#include <utility>

#include "engine/runtime.hpp"

namespace engine {
namespace {

template <class T>
Handle<T> placed(Handle<T> object, const Placement& placement) {
    object->place(placement);
    return object;
}

template <class T>
Handle<T> filled(Handle<T> shape, const Placement& placement, Color color) {
    shape->color = color;
    return placed(std::move(shape), placement);
}

}  // namespace

Group::~Group() {
    // A handle may keep a child alive after its group, and `parent_` would then dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Handle<Group> Group::addGroup(const Placement& placement) {
    return placed(add<Group>(), placement);
}

Handle<Image> Group::addImage(std::string path, const Placement& placement) {
    return placed(add<Image>(std::move(path)), placement);
}

Handle<Sprite> Group::addSprite(std::shared_ptr<const Sheet> sheet, const Placement& placement) {
    return placed(add<Sprite>(std::move(sheet)), placement);
}

Handle<Rect> Group::addRect(Size size, const Placement& placement, Color color) {
    return filled(add<Rect>(size), placement, color);
}

Handle<Rect> Group::addRoundedRect(Size size, double radius, const Placement& placement, Color color) {
    auto rect = addRect(size, placement, color);
    rect->cornerRadius = radius;
    return rect;
}

Handle<Circle> Group::addCircle(double radius, const Placement& placement, Color color) {
    return filled(add<Circle>(radius), placement, color);
}

Handle<Line> Group::addLine(Vec2 from, Vec2 to, Stroke stroke) {
    auto line = add<Line>(from, to);
    line->stroke = stroke;
    return line;
}

Handle<Text> Group::addText(std::string_view text, TextStyle style, const Placement& placement) {
    return placed(add<Text>(text, std::move(style)), placement);
}

// A scene that has already left may still be building itself; what it makes is born removed.
void Group::adopt(Object& object) {
    if (removed()) {
        object.remove();
    } else {
        insert(object);
    }
}

void Group::insert(Object& object) {
    // `isInside` starts at this group itself, so a group can enter neither itself nor its own
    // descendants, which would close a loop of parents.
    if (removed() || object.removed() || isInside(object)) return;
    // Taken before `release`, since the old group may hold the last reference.
    auto child = object.shared_from_this();
    if (object.parent_) object.parent_->release(object);
    object.parent_ = this;
    children_.push_back(std::move(child));
}

void Group::insertAtBack(Object& object) {
    insert(object);
    // `insert` may have refused, and then the last child is not `object`, or there is none.
    if (object.parent_ == this) std::rotate(children_.begin(), children_.end() - 1, children_.end());
}

void Group::removeChildren() {
    // The list is emptied first, so calls that change `children_` meanwhile do not disturb this
    // loop.
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        // Survivors move to the stage, unless it is the stage that is being emptied or it is
        // already removed.
        if (child->outlivesParent && this != &runtime().stage() && !runtime().stage().removed()) {
            runtime().stage().insert(*child);
        } else {
            child->remove();
        }
    }
}

Box Group::localBounds() const {
    if (clip) return *clip;
    // Starting from an empty `Box` would draw in the origin: a lone child from 10 to 20 would
    // measure 0 to 20.
    std::optional<Box> extent;
    for (const auto& child : children_) {
        const Box box = child->toParent().apply(child->localBounds());
        extent = extent ? extent->united(box) : box;
    }
    return extent.value_or(Box{});
}

void Group::onRemoved() {
    removeChildren();
}

void Group::release(Object& child) {
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& other) { return other.get() == &child; });
}

bool Group::isInside(const Object& object) const {
    for (const Object* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &object) return true;
    }
    return false;
}

}  // namespace engine
