#pragma once

#include "engine/group.hpp"

namespace core {

/// The tutorial's pointing hand. Its position is that of the fingertip.
class Instruction : public engine::Group {
public:
    explicit Instruction(engine::Runtime& runtime, engine::Vec2 at = {30, 30});

    void show() { hand_->visible = true; }
    void hide() { hand_->visible = false; }

    /// Cancels every transition of the app, slides the hand there, and then sets it pulsing.
    void move(engine::Vec2 to, engine::Millis time);
    /// True from a `move` until the hand arrives.
    bool moved() const { return moved_; }
    void pulse();

private:
    engine::Handle<engine::Image> hand_;
    bool growing_ = false;
    bool moved_ = false;
};

}  // namespace core
