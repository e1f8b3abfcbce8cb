#include "race/rules/roadside.hpp"

#include <array>
#include <utility>

#include "core/functions/angles.hpp"

namespace race {
namespace {

constexpr int kScenerySpacing = 64;  // In track points.
constexpr std::array kSceneryLanes{-2.6, 2.6};

}  // namespace

Roadside::Roadside(int props, int pictures, engine::Random& random) : scenery_(props) {
    for (SceneryProp& prop : scenery_) prop.picture = random.between(0, pictures - 1);
}

void Roadside::release(const Road& road, engine::Random& random) {
    if (!scenery_.empty()) releaseScenery(road, random);
    releaseLine(road);
}

// The last trigger stays current and fires for as long as it is in view, which crowds the finish with scenery.
void Roadside::releaseScenery(const Road& road, engine::Random& random) {
    for (const Row& row : road.rows()) {
        if (row.point != trigger_) continue;
        if (SceneryProp& prop = random.pick(scenery_); !prop.shown) prop.release(random.pick(kSceneryLanes));
        if (trigger_ + kScenerySpacing < std::ssize(road.track().points)) trigger_ += kScenerySpacing;
    }
}

void Roadside::releaseLine(const Road& road) {
    if (std::exchange(atStart_, false)) {
        line_.centre = road.row(road.tuning().startLineRow);
        line_.shown = true;
    } else if (road.reaches(road.track().length)) {
        line_.shown = true;
    }
}

void Roadside::move(const Road& road, double groundSpeed) {
    rideDown(line_, road, groundSpeed);
    for (SceneryProp& prop : scenery_) {
        prop.angle = prop.heading;
        rideDown(prop, road, groundSpeed);
        const int row = road.rowAt(prop.centre.y);
        prop.heading = core::CalcAngle(road.row(row % road.tuning().segments + 1), road.row(row)) - 90;
    }
}

}  // namespace race
