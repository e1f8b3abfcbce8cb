#pragma once

#include "race/rules/body.hpp"
#include "race/rules/road.hpp"

namespace race {

/// Something on or beside the road that is no car. It waits hidden at the top, rides down once released, and is used
/// again.
struct Prop : Body {
    double faixa = 0;  ///< Its lane.
    bool shown = false;

    void release(double lane) {
        faixa = lane;
        shown = true;
    }
};

/// Keeps a shown prop in its lane and moves it `step` points down. Past the bottom it goes back to waiting.
void rideDown(Prop& prop, const Road& road, double step);

/// One of the three lanes.
inline int randomLane(engine::Random& random) {
    return random.between(-1, 1);
}

}  // namespace race
