#pragma once

namespace race {

/// Fuel is counted in seconds of driving. A full tank is one can short of the budget, so no lap goes without cans.
struct FuelBudget {
    int tank = 0;
    int can = 0;
};

/// `lapLength` is in track points, and `level` runs from 1 to 7.
FuelBudget fuelBudget(int lapLength, int level);

}  // namespace race
