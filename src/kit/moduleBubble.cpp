#include "kit/moduleBubble.hpp"

#include "engine/runtime.hpp"
#include "kit/layer.hpp"

namespace kit {
namespace {

constexpr double kStartY = 850;
constexpr int kLeftmost = 10;
constexpr int kRightmost = 700;  // Beyond the screen's edge, for the drift to bring in.
constexpr int kTopSpeed = 3;
constexpr double kGoneY = -18;
constexpr double kCurrent = 0.6;  // Points per frame.

}  // namespace

// It is made above the screen, so that its first update sends it to the bottom.
Bubble::Bubble(engine::Group& group)
    : bubble_(group.addImage("data/graphic/hi/gameKavrino/bubble.png", engine::cornerAt({0, -20}))) {}

void Bubble::Randomize() {
    engine::Random& random = bubble_->runtime().random;
    bubble_->y = kStartY;
    bubble_->x = random.between(kLeftmost, kRightmost);
    speed_ = random.between(1, kTopSpeed);
}

void Bubble::Update() {
    bubble_->y -= speed_;
    if (bubble_->y < kGoneY) Randomize();
}

void Bubble::SpeedUp() {
    bubble_->x -= 2 * speed_;
}

void Bubble::SpeedUpWater() {
    bubble_->x -= kCurrent;
}

Bubbles::Bubbles(int count, engine::Group& group) {
    for (int i = 0; i < count; ++i) bubbles_.emplace_back(group).Update();
}

void Bubbles::Update() {
    for (Bubble& bubble : bubbles_) bubble.Update();
}

void Bubbles::SpeedUp() {
    for (Bubble& bubble : bubbles_) bubble.SpeedUp();
}

void Bubbles::SpeedUpWater() {
    for (Bubble& bubble : bubbles_) bubble.SpeedUpWater();
}

}  // namespace kit
