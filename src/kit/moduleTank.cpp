/*
 * Steps a vehicle's picture sideways by its speed, and puts its place and power back to their
 * starting values on Reset.
 */
#include "kit/moduleTank.hpp"

#include "kit/layer.hpp"

namespace kit {

Veiculo::Veiculo(engine::Group& group, std::string imagePath, engine::Vec2 start)
    : group_(&group), imagePath_(std::move(imagePath)), start_(start) {
    Create();
}

void Veiculo::Create() {
    // On the first call, from the constructor, the handle is still empty.
    sprite_.remove();
    sprite_ = group_->addImage(imagePath_, engine::cornerAt(start_));
    sprite_->visible = false;
}

void Veiculo::Move() {
    if (direction_ == kRight) sprite_->x += speed_;
    if (direction_ == kLeft) sprite_->x -= speed_;
}

void Veiculo::Reset() {
    sprite_->moveTo(start_);
    powerLife = power_;
}

}  // namespace kit
