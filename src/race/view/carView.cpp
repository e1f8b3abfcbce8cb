/*
 * Draws a car as two copies of one picture, the lower one black and half transparent, and poses
 * both from a body of the rules.
 */
#include "race/view/carView.hpp"

namespace race {
namespace {

constexpr Vec2 kPlayerShadow{10, 10};
constexpr Vec2 kOpponentShadow{5, 10};

}  // namespace

CarView::CarView(engine::Runtime& runtime, const std::string& picture)
    : Group(runtime), shadow_(addImage(picture, {.alpha = 0.5})), car_(addImage(picture)) {
    shadow_->color = engine::kBlack;
}

void CarView::show(const PlayerCar& player) {
    // The player's shadow turns a frame after the car.
    shadow_->rotation = car_->rotation;
    // pose gives the car its new rotation, so the shadow has to copy the old one before this call.
    pose(player, kPlayerShadow);
}

void CarView::show(const Opponent& opponent) {
    visible = opponent.shown;
    shadow_->rotation = opponent.angle;
    pose(opponent, kOpponentShadow);
}

void CarView::pose(const Body& body, Vec2 shadowOffset) {
    car_->moveTo(body.centre);
    car_->rotation = body.angle;
    shadow_->moveTo(body.centre + shadowOffset);
}

}  // namespace race
