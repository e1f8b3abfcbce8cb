#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace engine {

/// Refers to a display object. It stays safe to use after the object is removed: it then tests false, and
/// whatever is done through it has no effect on the game.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->removed(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(object_ && "this handle was never given an object");
        return *object_;
    }

    /// Removes the object from the display, if there is one.
    void remove() const {
        if (object_) object_->remove();
    }

    friend bool operator==(const Handle&, const Handle&) = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

}  // namespace engine
