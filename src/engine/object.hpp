#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/handle.hpp"
#include "engine/scope.hpp"
#include "engine/transitions.hpp"

namespace engine {

class Group;

/// Tells the painter which class an object is.
enum class Kind { group, rect, circle, image, sprite, line, text, emitter };

std::string_view nameOf(Kind kind);

/// Where and how a new object stands, written as `{.x = 320, .y = 480, .scale = 0.8}`.
struct Placement {
    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

inline constexpr Placement kAtCentre{.x = kCentre.x, .y = kCentre.y};

/// Puts an object's top left corner on the point.
constexpr Placement cornerAt(Vec2 corner, double alpha = 1) {
    return {.x = corner.x, .y = corner.y, .anchorX = 0, .anchorY = 0, .alpha = alpha};
}

/// Anything on the display. Objects are made by the group that is to hold them, and are changed by plain assignment.
///
/// An object's own coordinates have their origin at its centre, whatever its anchor; groups, lines and emitters
/// have no anchor, and theirs is the point (x, y).
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    double x = 0;  ///< The anchor's place in the parent's coordinates.
    double y = 0;
    double anchorX = 0.5;  ///< 0 is the left edge and 1 the right. Turning and scaling happen about the anchor.
    double anchorY = 0.5;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    /// When its group is removed, this object moves to the stage and stays.
    bool outlivesParent = false;

    Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    void place(const Placement& placement);

    Kind kind() const { return kind_; }
    /// What the object covers in its own coordinates, so before scaling and turning.
    virtual Box localBounds() const = 0;
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    /// The upright box around it, in content points.
    Box bounds() const { return toContent().apply(localBounds()); }

    Transform toParent() const;
    Transform toContent() const;
    Vec2 contentToLocal(Vec2 point) const;
    /// Whether a point of its own coordinates lies on it.
    virtual bool covers(Vec2 point) const { return localBounds().contains(point); }

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Takes it off the display for good, with its children, listeners, timers and transitions.
    void remove();
    bool removed() const { return scope_.ended(); }

    /// A group hears the touches that land on its children, after them.
    Subscription onTouch(Listener<TouchEvent> listener);
    /// Acts on a finger that is lifted on the object, and claims that event.
    Subscription onTap(Action action);
    void removeListeners() { touches_.clear(); }
    /// While this key is held, a finger rests on the middle of the object.
    void setHotKey(std::string keyName);

    Transition animate(const Motion& motion, Action onComplete = {});
    /// Fades out and in again once every `period`, without end.
    Transition blink(Millis period);
    void stopAnimating();

    /// For timers and listeners that should end with the object.
    Scope& scope() { return scope_; }
    Runtime& runtime() const { return scope_.runtime(); }

protected:
    Object(Runtime& runtime, Kind kind) : scope_(runtime), kind_(kind) {}

    /// Called once, on removal.
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class Input;
    friend class Runtime;
    template <class...>
    friend class WidgetSignal;

    void retire();

    Scope scope_;
    Kind kind_;
    Group* parent_ = nullptr;
    Signal<TouchEvent> touches_;
    std::vector<Action> signalClearers_;
};

/// A signal that is a member of a widget: `WidgetSignal<int> tapped{*this};`. It drops its listeners when the widget
/// is removed, so one of them may hold a handle to the widget without keeping both alive for ever.
template <class... Args>
class WidgetSignal : public Signal<Args...> {
public:
    explicit WidgetSignal(Object& widget) {
        widget.signalClearers_.emplace_back([this] { this->clear(); });
    }
    WidgetSignal(const WidgetSignal&) = delete;
    WidgetSignal& operator=(const WidgetSignal&) = delete;
};

}  // namespace engine
