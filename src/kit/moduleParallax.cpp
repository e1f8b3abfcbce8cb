/*
 * Two copies of a picture move together by the same speed, and each one that runs past a limit is
 * put at the opposite limit. The picture must be created first, since its size sets the limits.
 */
#include "kit/moduleParallax.hpp"

namespace kit {

void Parallax::Create(const std::string& imagePath) {
    layer_->removeChildren();
    layer_->toFront();
    copies_ = {layer_->addImage(imagePath, engine::cornerAt({})), layer_->addImage(imagePath, engine::cornerAt({}))};
    size_ = copies_.front()->size;
}

void Parallax::SetPosition(engine::Vec2 corner) {
    for (const auto& copy : copies_) copy->moveTo(corner);
    // The last copy goes one tile to the left of the first, or above it.
    if (!copies_.empty()) along(*copies_.back()) -= tileLength();
}

void Parallax::Update() {
    const double tile = tileLength();
    const double highest = tile - 1;
    // For a tile of 480 on a screen of 480 the limits are -479 and 479; a tile of 600 there has
    // -601 and 599.
    const double lowest = tile > screenLength() ? -tile - 1 : -highest;
    for (const auto& copy : copies_) {
        double& place = along(*copy);
        place += speed_;
        if (place < lowest) {
            place = highest;
        } else if (place > highest) {
            place = lowest;
        }
    }
}

}  // namespace kit
