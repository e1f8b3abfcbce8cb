#pragma once

#include "engine/group.hpp"

namespace kit {

/// A module's own group inside its owner's. It goes when the module does. Whatever is made in it after `remove` is
/// born removed, which is what makes a call after a module's `Destroy` harmless.
class Layer {
public:
    explicit Layer(engine::Group& owner) : group_(owner.addGroup()) {}
    ~Layer() { remove(); }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    explicit operator bool() const { return static_cast<bool>(group_); }
    engine::Group* operator->() const { return &*group_; }
    engine::Group& operator*() const { return *group_; }

    void remove() const { group_.remove(); }

private:
    engine::Handle<engine::Group> group_;
};

}  // namespace kit
