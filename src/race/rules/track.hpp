#pragma once

#include <span>
#include <vector>

#include "engine/random.hpp"

namespace race {

struct RoadTuning {
    int segments = 90;  ///< Rows on screen; each shows one track point.
    int height = 8;     ///< From one row to the next, in points.
    double farRowY = 90;
    double advance = 0.15;  ///< Track points a frame, for each unit of the player's speed.
    int stripeLength = 10;  ///< In track points.
    double bendScale = 1;
    int startLineRow = 25;

    /// Where a row 0 would stand.
    constexpr double posInitY() const { return segments * height + farRowY; }
};

struct TrackPoint {
    double direction = 0;  ///< How hard the road bends here; above 0 is to the right.
    int color = 1;         ///< The first of a light and dark pair of frames in the road's sheet.
};

/// A circuit, worked out once so that a frame only looks things up.
struct Track {
    int length = 0;  ///< Of a lap, in track points.
    /// From point 0 to a screenful past the lap's end, so that no row has to wrap.
    std::vector<TrackPoint> points;
    /// The points at which oil or water lies, in order.
    std::vector<int> hazards;
};

/// The bend value of a change of heading in degrees. One too sharp for the road to show counts as a straight.
double bendOf(double turn);

/// `fator` is the change of heading at each point of the lap. The colours and the hazards are drawn at random.
Track buildTrack(std::span<const double> fator, const RoadTuning& tuning, engine::Random& random);

}  // namespace race
