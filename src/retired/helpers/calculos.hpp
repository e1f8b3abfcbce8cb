#pragma once

#include "engine/console.hpp"

namespace retired {

/// How many cars a race lets the player pass, less `percent` of them, to the nearest ten. `points` is a lap's length.
int CalcMaxCarLaps(engine::Console& console, double points, double laps = 3, double percent = 15);

}  // namespace retired
