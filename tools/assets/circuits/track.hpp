#pragma once

#include <complex>
#include <vector>

#include "assets/circuits/plans.hpp"

namespace assets {

/// A place or a direction on a map: x is the real part, y the imaginary one.
using MapPoint = std::complex<double>;

/// Turns are counted in notches of 0.025 degrees, the editor's step, so that they add up exactly.
constexpr int kNotchesPerDegree = 40;

/// A thumbnail's pixels to one point of the editor's screen.
constexpr double kThumbnailScale = 1.0 / 3;

/// A circuit as the game drives it.
struct Track {
    /// The heading at the start line, in degrees clockwise from east.
    int angle = 0;
    /// The distance between track points, in points of the editor's screen.
    double step = 0;
    /// For each track point, the notches turned there; positive is to the right.
    std::vector<int> turns;
};

/// A track's centre line in points of the editor's screen, with the top left of its bounds at the origin.
struct CentreLine {
    std::vector<MapPoint> points;
    MapPoint size;
};

/// Turns a sketch into a closed track whose thumbnail fits the race's panel. Throws if the sketch leaves no room.
Track layOut(const CircuitPlan& plan);

CentreLine centreLine(const Track& track);

}  // namespace assets
