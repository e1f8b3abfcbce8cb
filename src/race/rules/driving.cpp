/*
 * Moves the player's car. Pedals and steering change its speed and its offset from the centre
 * line, and driveCar settles both: it works out the bend's push, limits the speed, shifts gears,
 * places the body on a road row and checks the verge. The push is kept in force and acts when
 * steer next runs.
 */
#include "race/rules/driving.hpp"

#include <algorithm>
#include <cmath>

#include "core/functions/angles.hpp"
#include "engine/config.hpp"

namespace race {
namespace {

// Speeds, in points a frame.
constexpr double kInitSpeedMultiplic = 8;
constexpr double kFatorSpeedMultiplic = 2;
constexpr double kLeadOverTraffic = 7;

// Sideways, in points a frame.
constexpr double kSteeringAtRest = 1;
constexpr double kSteeringPerSpeed = 0.2;

constexpr double kBendPush = 0.003;
// A bend ahead pushes the car outward; steering holds all but this share of it.
constexpr double kPushWhileSteering = 0.3;

// Revs a frame, for each unit of the car's acceleration.
constexpr double kRevGain = 10;
constexpr double kRevDecay = 5;

constexpr int kHeadingRows = 5;  // The nose points at the row so many ahead.
constexpr double kVerge = 130;   // From the screen's centre line.
constexpr double kVergePush = 10;

void runEngine(PlayerCar& car, const DrivingTuning& tuning, RaceEvents& events) {
    // Read before the shift, so that the event goes out only when the note has changed.
    const int note = car.gearbox.rpmValue;
    tuning.shift(car.gearbox, car.speed, car.personMax);
    if (car.gearbox.rpmValue != note) events.engineNoteChanged(car.gearbox.rpmValue);
}

void placeOnRoad(PlayerCar& car, const Road& road, int row) {
    car.centre = {engine::kCentre.x + car.x, road.row(row).y};
    car.collision = carQuad(car);
    // The 90 turns the angle of a road going straight up the screen, -90, into 0 for nose up.
    car.angle = core::CalcAngle(road.row(row), road.row(row + kHeadingRows)) + 90;
}

void keepOffVerge(PlayerCar& car, double speedLoss, RaceEvents& events) {
    const bool offRoad = std::abs(car.x) > kVerge;
    if (offRoad) {
        car.x -= std::copysign(kVergePush, car.x);
        car.speed -= speedLoss;
        // collide still holds the last frame's answer, so leaving the road is reported once and
        // not on each frame spent on the verge.
        if (!car.collide) events.leftRoad();
    }
    car.collide = offRoad;
}

}  // namespace

double cruisingSpeed(double level) {
    return kInitSpeedMultiplic + level * kFatorSpeedMultiplic;
}

PlayerCar makePlayerCar(const CarFigures& figures, int version, Size size) {
    PlayerCar car{.acell = figures.acell, .brake = figures.brake, .gearbox = {figures.gears, figures.km}};
    // A car of category 3 and version 5 gets 8 + 7 + 3.5 * 2 = 22, against 14 for the traffic at
    // level 3.
    car.personMax = kInitSpeedMultiplic + kLeadOverTraffic + (figures.category + version / 10.0) * kFatorSpeedMultiplic;
    car.size = size;
    return car;
}

void workPedal(PlayerCar& car, Pedal pedal, const DrivingTuning& tuning, bool debug) {
    switch (pedal) {
        case Pedal::throttle: car.speed += car.acell * tuning.throttleShare; break;
        case Pedal::brake: car.speed = std::max(tuning.brakeFloor, car.speed - car.brake); break;
        case Pedal::released: car.speed -= debug ? 0 : tuning.coastingLoss; break;
        case Pedal::otherKey: break;
    }
}

double avanco(const PlayerCar& car) {
    return kSteeringPerSpeed * car.speed + kSteeringAtRest;
}

void steer(PlayerCar& car, Side side) {
    // At speed 20 a frame of steering is 0.2 * 20 + 1 = 5. With a force of 2, steering right moves
    // the car by 5 - 0.6 = 4.4, and no steering lets it slide by -2.
    car.x += static_cast<int>(side) * avanco(car) - (side == Side::none ? 1 : kPushWhileSteering) * car.force;
}

void revUp(PlayerCar& car) {
    car.gearbox.rpm += kRevGain * car.acell;
}

void revDown(PlayerCar& car) {
    car.gearbox.rpm -= kRevDecay * car.acell;
}

void driveCar(PlayerCar& car, const Road& road, const DrivingTuning& tuning, const Context& context) {
    if (!context.debug) car.force = road.cx() * road.speed() * kBendPush;
    car.speed = std::clamp(car.speed, 0.0, car.personMax);
    // The clamp gives exactly 0 for a speed below it, so comparing with 0 is enough.
    car.standing = car.speed == 0;
    runEngine(car, tuning, context.events);
    placeOnRoad(car, road, tuning.row);
    if (!context.debug) keepOffVerge(car, tuning.offRoadLoss, context.events);
}

}  // namespace race
