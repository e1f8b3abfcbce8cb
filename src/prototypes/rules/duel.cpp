#include "prototypes/rules/duel.hpp"

#include <cmath>

#include "core/functions/numbers.hpp"
#include "engine/config.hpp"

namespace prototypes {
namespace {

constexpr int kStrips = Duel::kPerspective.segments;
constexpr int kViewsOfAType = 3;
constexpr int kLastType = 3;

constexpr double kThrottle = 0.03;
constexpr double kBrake = 2 * kThrottle;
constexpr double kSteeringStep = 0.6 * Duel::kEnemySpeed;
constexpr double kPushPerBend = 0.002;
// A bend pushes the car outward; steering holds all but this share of it.
constexpr double kPushWhileSteering = 0.4;
/// Points a frame by which a car that has left the road is moved back.
constexpr double kPushBack = 10;

/// The scale of a car that is that many strips nearer than the horizon.
double scaleCar(int strips) {
    return 0.4 + strips * 0.6 / kStrips;
}

}  // namespace

int Car::frame() const {
    const int straight = kViewsOfAType * type + 1;
    if (turning == Side::none) return straight;
    return turning == Side::left ? straight + 1 : straight + 2;
}

core::Quad Car::quad() const {
    const engine::Size size = kCarFrames[frame() - 1].size();
    const double half = size.width / 2 * scale;
    const double lean = 5 * scale * sign(turning);
    const double top = position.y - size.height + 20 * scale;
    const double bottom = position.y - 10 * scale;
    return {{{position.x - half + lean, top},
             {position.x + half + lean, top},
             {position.x + half - lean, bottom},
             {position.x - half - lean, bottom}}};
}

Duel::Duel(Track track, engine::Random& random) : road(std::move(track), kPerspective), random_(random) {
    enemy.faixa = random_.between(1, 2);
}

void Duel::step(const Press& press) {
    speed.road = std::max(0.0, speed.person / 2);
    road.advance(speed.road, mode == Mode::chase ? Camera{.swing = 0.5, .offset = x} : Camera{});
    force = road.bendAhead(kPlayerStrip) * speed.road * kPushPerBend;
    updateInput(press);
    updatePlayer();
    updateOpponents();
}

void Duel::updateInput(const Press& press) {
    person.turning = press.axis.direction;
    if (!press.axis.enable) {
        x -= force;
    } else if (person.turning != Side::none) {
        x += sign(person.turning) * kSteeringStep - kPushWhileSteering * force;
    }
    speed.person += press.pedals(kThrottle, kBrake);
}

void Duel::updatePlayer() {
    speed.person = std::clamp(speed.person, 0.0, kTopSpeed);
    person.position = {engine::kCentre.x + (mode == Mode::fixed ? x : 0), road.strip(kPlayerStrip).top};
    person.scale = scaleCar(kStrips - kPlayerStrip);
    mode == Mode::chase ? keepOnRoadInChase() : keepOnRoadInFixed();
}

// The car stays in the middle of the screen, so it is off the road when a kerb comes near there.
void Duel::keepOnRoadInChase() {
    constexpr double kSlowing = 0.5;
    const Strip& strip = road.strip(kPlayerStrip);
    if (strip.left() > 450) {
        x += kPushBack;
    } else if (strip.right() < 170) {
        x -= kPushBack;
    } else if (strip.left() > 265 || strip.right() < 390) {
        speed.person -= kSlowing;
    }
}

void Duel::keepOnRoadInFixed() {
    constexpr double kSlowing = 1.5;
    constexpr double kLeftmost = 104;
    constexpr double kRightmost = 540;
    if (person.position.x >= kLeftmost && person.position.x <= kRightmost) return;
    x += person.position.x < kLeftmost ? kPushBack : -kPushBack;
    speed.person -= kSlowing;
}

void Duel::updateOpponents() {
    enemy.acell += speed.person - kEnemySpeed;
    if (enemy.acell < 1 || enemy.acell > kStrips) bringOpponentRound();

    const int number = static_cast<int>(kStrips - enemy.acell) + 1;
    if (number < kPlayerStrip) enemy.coversPlayer = true;
    if (number > kStrips / 2) enemy.coversPlayer = false;
    enemy.scale = scaleCar(kStrips - number + 1);
    enemy.turning = static_cast<Side>(core::Sgn(force));
    // The hit box is where the player last saw the car.
    if (core::quadsCross(enemy.quad(), person.quad())) speed.person = 0;

    const Strip& strip = road.strip(number);
    const double offMiddle = strip.halfWidth / 2 - kPerspective.width;
    enemy.position = {strip.middle + (enemy.faixa == 1 ? -offMiddle : offMiddle), strip.top};
}

void Duel::bringOpponentRound() {
    const bool overtaken = enemy.acell > kStrips;
    enemy.acell = overtaken ? 1 : kStrips;
    enemy.type = random_.between(0, kLastType);
    enemy.faixa = overtaken ? random_.between(1, 2) : laneAwayFromPlayer();
}

int Duel::laneAwayFromPlayer() const {
    const double offMiddle = person.position.x - road.strip(kPlayerStrip).middle;
    // Right on the centre line, the two cameras choose differently.
    const bool playerOnTheRight = mode == Mode::chase ? offMiddle > 0 : offMiddle >= 0;
    return playerOnTheRight ? 1 : 2;
}

}  // namespace prototypes
