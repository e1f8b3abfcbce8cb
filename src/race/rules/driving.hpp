#pragma once

#include "core/catalogue.hpp"
#include "race/rules/body.hpp"
#include "race/rules/events.hpp"
#include "race/rules/gearbox.hpp"
#include "race/rules/road.hpp"

namespace race {

using core::CarRef;

/// What the car table says of the player's car.
struct CarFigures {
    double acell = 0;
    double brake = 0;
    double category = 0;
    int gears = 4;
    double km = 0;
};

/// Speeds are in points a frame.
struct DrivingTuning {
    int row = 15;                ///< The road row that the car sits on.
    double throttleShare = 0.5;  ///< Of the car's acceleration, each frame.
    double coastingLoss = 0.01;
    double brakeFloor = 0;  ///< Braking takes the speed no lower.
    double offRoadLoss = 2;
    void (*shift)(Gearbox&, double speed, double personMax) = shiftGears;
};

/// The last key event decides, so pressing the brake lifts the throttle.
enum class Pedal { released, brake, throttle, otherKey };

enum class Side { left = -1, none = 0, right = 1 };

/// The player's car. It only moves sideways: the road does the rest.
struct PlayerCar : Body {
    double acell = 0;
    double brake = 0;
    double personMax = 0;  ///< Its top speed.
    Gearbox gearbox;

    double x = 0;  ///< From the screen's centre line. The body catches up with it in the next car step.
    /// In points a frame. Only the car step keeps it in range, so whatever changes it later acts in full for a frame.
    double speed = 0;
    double force = 0;  ///< How far this frame's bend pushes the car to the left.
    bool standing = true;
    bool collide = false;  ///< It is on the verge.
};

/// The speed of the traffic on a circuit of this level, which a car of that category beats by a fixed margin.
double cruisingSpeed(double level);

PlayerCar makePlayerCar(const CarFigures& figures, int version, Size size);

/// What a pedal does to the speed.
void workPedal(PlayerCar& car, Pedal pedal, const DrivingTuning& tuning, bool debug);
/// How far one frame of steering moves the car.
double avanco(const PlayerCar& car);
void steer(PlayerCar& car, Side side);

// The engine answers the throttle even while the race stands still.
void revUp(PlayerCar& car);
void revDown(PlayerCar& car);

/// The car's share of a frame: bend push, speed limits, gears, its place on screen and the verge.
void driveCar(PlayerCar& car, const Road& road, const DrivingTuning& tuning, const Context& context);

}  // namespace race
