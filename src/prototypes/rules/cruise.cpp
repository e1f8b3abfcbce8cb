/*
 * Moves the player, the road and the opponents on by a frame. Steering uses the speed and the
 * force left by the frame before; then the pedals set the new speed, which carries the road and
 * the opponents. The results stay in public fields for a scene to draw.
 */
#include "prototypes/rules/cruise.hpp"

#include <utility>

#include "core/functions/numbers.hpp"
#include "engine/config.hpp"

namespace prototypes {
namespace {

constexpr int kStrips = Cruise::kPerspective.segments;
constexpr double kNearestApproach = kStrips - 1;

constexpr double kThrottle = 0.05;
constexpr double kBrake = 0.04;
constexpr double kSteeringPerSpeed = 2;
constexpr double kPushPerBend = 0.001;
/// From the centre line to the middle of a lane, for a car at scale 1.
constexpr double kLaneOffset = 130;

// A car that strays beyond the limit bounces back from it, and loses speed.
constexpr double kLimit = 210;
constexpr double kBouncedTo = 190;
constexpr double kBounceSlowing = 0.5;

}  // namespace

Cruise::Cruise(Track track, engine::Random& random) : road(std::move(track), kPerspective), random_(random) {
    double approach = 0.01;
    for (Opponent& opponent : enemy) {
        // The first opponent starts at 0.01 and the second at 50.01, which keeps them apart.
        opponent.acell = std::exchange(approach, approach + 50);
        opponent.faixa = random_.between(1, 2);
        opponent.tint = {between(0.2, 0.7), 0.9, between(0.3, 0.7)};
    }
}

void Cruise::step(const Press& press) {
    steer(press.axis);
    speed.person = std::clamp(speed.person + press.pedals(kThrottle, kBrake), 0.0, kTopSpeed);
    // The road creeps on even while the player stands still.
    speed.road = (kEnemySpeed + speed.person - 3) / 2;
    // Has to precede the lines below, which read the bend and the strips of this frame.
    road.advance(speed.road, {.swing = 0.8});
    for (Opponent& opponent : enemy) move(opponent);
    // A bend of 400 at road speed 4 gives a push of 1.6.
    force = road.bendAhead(0) * speed.road * kPushPerBend;

    person = {engine::kCentre.x + x, road.strip(kPlayerStrip).top};
    // `person` is already set, so a bounce shows in the next frame.
    keepWithinLimits();
    gear = std::exchange(nextGear_, std::clamp(core::nearest(speed.person), 1, kGears));
}

void Cruise::steer(const Press::Axis& axis) {
    // A stick held without a side yet holds the car against the bend. Once it is released, the
    // sign is 0 and only the force acts.
    if (axis.enable && axis.direction == Side::none) return;
    x += sign(axis.direction) * kSteeringPerSpeed * speed.person - force;
}

void Cruise::move(Opponent& opponent) {
    opponent.acell += speed.person - kEnemySpeed;
    if (opponent.acell > kNearestApproach) {
        opponent.acell = 0.1;
        opponent.faixa = random_.between(1, 2);
        opponent.tint = {between(0.5, 0.9), 1, between(0.3, 0.9)};
    } else if (opponent.acell <= 0) {
        // An opponent that has drawn away past the horizon comes back at the nearest strip, with
        // its lane and tint unchanged.
        opponent.acell = kNearestApproach;
    }

    // An approach of 50.01 gives strip 39 and a scale of 1.5 * 51 / 90 = 0.85.
    const int number = static_cast<int>(kStrips - opponent.acell);
    const Strip& strip = road.strip(number);
    opponent.scale = 1.5 * (kStrips - number) / kStrips;
    opponent.position = {strip.middle + (opponent.faixa == 1 ? -1 : 1) * kLaneOffset * opponent.scale, strip.top};
}

void Cruise::keepWithinLimits() {
    if (std::abs(x) <= kLimit) return;
    // Landing 20 inside the limit keeps the car from bouncing again at once: 215 becomes 190, and
    // -215 becomes -190.
    x = core::Sgn(x) * kBouncedTo;
    speed.person -= kBounceSlowing;
}

}  // namespace prototypes
