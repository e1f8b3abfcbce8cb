#pragma once

#include <vector>

#include "engine/random.hpp"

namespace prototypes {

inline constexpr int kEmptyFrame = 1;
inline constexpr int kRoadsideFrames = 22;

/// The frames of the roadside sheet that stand on either side of a point.
struct Roadside {
    int left = kEmptyFrame;
    int right = kEmptyFrame;

    friend bool operator==(Roadside, Roadside) = default;
};

/// A line of points numbered 0 to `max`, each with a bend and a height.
struct Track {
    static constexpr int pathsize = 640;    ///< Height marks.
    static constexpr int multiplier = 100;  ///< Points from one mark to the next.
    static constexpr int max = pathsize * multiplier;

    std::vector<int> pathc2;     ///< Each point's bend; positive is to the right.
    std::vector<double> pathd2;  ///< Each mark's height, from -1 to 1.
    std::vector<Roadside> item;  ///< For each point; empty on a bare track.

    int curve(int point) const { return pathc2[point]; }
    /// The height between the two marks around the point. The last stretch leads back to the first mark.
    double hill(int point) const;
};

struct TrackPlan {
    int bendLimit = 0;
    bool roadside = false;
};

/// A new track on every call. It starts straight and flat.
Track generateTrack(engine::Random& random, TrackPlan plan);

constexpr double lerp(double a, double b, double share) {
    return a + (b - a) * share;
}

}  // namespace prototypes
