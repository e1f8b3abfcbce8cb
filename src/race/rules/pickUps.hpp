#pragma once

#include <vector>

#include "race/rules/driving.hpp"
#include "race/rules/prop.hpp"
#include "race/rules/releasePoints.hpp"

namespace race {

/// Ten points, the i-th of them i times a random stretch; so they need not be in order.
std::vector<int> drawCanPoints(int lapLength, engine::Random& random);
/// Oil multiplies the push of the bend, so on a straight it is harmless.
void slideOnOil(PlayerCar& car, engine::Random& random);

struct PickUpTuning {
    int heartSpacing = 5;  ///< The hearts lie a lap divided by this apart.
    bool canBlinks = true;
    std::vector<int> (*canPoints)(int lapLength, engine::Random&) = drawCanPoints;
    void (*slide)(PlayerCar&, engine::Random&) = slideOnOil;
};

struct PickUpSizes {
    Size oil;
    Size water;
    Size fuel;
    Size heart;
};

/// Oil or water.
struct Patch : Prop {
    int repete = 0;  ///< For how many frames of contact it acts.
    int count = 0;   ///< How many of them are used.
};

/// What lies on the road to be caught or dodged. There is one of each at a time.
class PickUps {
public:
    PickUps(const Track& track, std::vector<int> canPoints, const PickUpSizes& sizes, const PickUpTuning& tuning);

    /// Shows what has come into view.
    void release(const Road& road, const Context& context);
    /// Patches lie on the ground; the can and the heart drive along with the traffic.
    void move(const Road& road, double groundSpeed, double speedOverTraffic);
    /// Acts on the first thing that the car touches, and on that alone.
    void collect(PlayerCar& car, const Context& context);
    /// Moves the can and the heart clear of an opponent, so that they can be reached.
    void makeWayFor(const Body& opponent);

    /// The can is in the faint half of its blink.
    bool fuelDimmed() const;

    Patch oil;
    Patch water;
    Prop fuel;
    Prop heart;

private:
    void releasePatch(engine::Random& random);

    PickUpTuning tuning_;
    // Where the cans, the hearts and the patches come into view.
    ReleasePoints shootFuel_;
    ReleasePoints shootHeart_;
    ReleasePoints itens_;
    int blink_ = 0;
};

}  // namespace race
