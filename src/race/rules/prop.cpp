#include "race/rules/prop.hpp"

#include <cmath>

#include "engine/config.hpp"

namespace race {

void rideDown(Prop& prop, const Road& road, double step) {
    if (!prop.shown) return;
    const int row = road.tuning().segments - static_cast<int>(std::floor(prop.centre.y / road.tuning().height));
    prop.centre = {road.laneX(row, prop.faixa), prop.centre.y + step};
    prop.collision = propQuad(prop);
    if (prop.centre.y > engine::kContentHeight) {
        prop.shown = false;
        prop.centre.y = 0;
    }
}

}  // namespace race
