#pragma once

namespace race {

inline constexpr double kMaxRevs = 50;

/// What the driver sees and hears of the engine. None of it acts on the car's speed.
struct Gearbox {
    int gears = 4;
    double km = 0;  ///< The speedometer's reading at top speed.

    int gear = 0;
    double view = 0;   ///< The speedometer's reading, in km/h.
    double rpm = 0;    ///< 0 to `kMaxRevs`.
    int rpmValue = 0;  ///< The step of the engine's note, from 1; 0 before it starts.
};

/// Settles the gear, the readings and the engine's note for this frame's speed, out of a top speed of `personMax`.
void shiftGears(Gearbox& box, double speed, double personMax);

}  // namespace race
