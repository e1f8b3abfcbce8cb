/*
 * Moves a hand image to a point and then pulses it in an endless chain, where each finished
 * scaling starts the next.
 */
#include "core/moduleInstruction.hpp"

#include "engine/runtime.hpp"

namespace core {

Instruction::Instruction(engine::Runtime& runtime, engine::Vec2 at)
    : Group(runtime),
      hand_(addImage("data/graphic/gui/indicador.png",
                     {.x = at.x, .y = at.y, .anchorX = 0.25, .anchorY = 0.08, .scale = 0.8})) {}

void Instruction::move(engine::Vec2 to, engine::Millis time) {
    moved_ = true;
    runtime().transitions.cancelAll();
    hand_->animate({.x = to.x, .y = to.y, .time = time}, [this] { pulse(); });
}

void Instruction::pulse() {
    moved_ = false;
    // The hand is created at scale 0.8, so the first pulse grows it to 0.9; the next one goes to
    // 1.
    hand_->animate({.scale = growing_ ? 1 : 0.9, .time = 200ms}, [this] {
        growing_ = !growing_;
        pulse();
    });
}

}  // namespace core
