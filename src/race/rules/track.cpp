#include "race/rules/track.hpp"

#include <array>
#include <cmath>

namespace race {
namespace {

// One bend value for each 0.06 degrees of turn.
constexpr std::array kBends{0.4, 0.6, 0.8, 0.9, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4};

constexpr int kSchemeLength = 128;  // Track points between chances for the road's edges to change.
constexpr int kHazardOdds = 1000;   // One point in so many.

// The sheet holds two pairs of frames for bends, and then two for straights.
struct Scheme {
    int firstFrame;
    int pair = 0;

    int color() const { return firstFrame + 2 * pair; }
};

}  // namespace

double bendOf(double turn) {
    // Not "/ 0.06": that rounds some of the editor's steps into the neighbouring bucket.
    const double bucket = std::floor(std::abs(turn) * 5 / 0.3);
    if (turn == 0 || bucket >= kBends.size()) return 0;
    return std::copysign(kBends[static_cast<std::size_t>(bucket)], turn);
}

Track buildTrack(std::span<const double> fator, const RoadTuning& tuning, engine::Random& random) {
    Track track{.length = static_cast<int>(fator.size())};
    const int lastPoint = track.length + tuning.segments;
    // Past here the road shows the lap's opening again, so the finish runs into the start without a jump.
    const int repeatAfter = track.length / tuning.segments * tuning.segments / tuning.height * tuning.height;

    Scheme bends{.firstFrame = 1};
    Scheme straights{.firstFrame = 5};
    track.points.reserve(lastPoint + 1);
    for (int i = 0; i <= lastPoint; ++i) {
        const double bend = i >= 1 && i <= track.length ? bendOf(fator[i - 1]) * tuning.bendScale : 0;
        Scheme& scheme = bend == 0 ? straights : bends;
        if (i % kSchemeLength == 0) scheme.pair = random.between(0, 1);
        if (random.between(1, kHazardOdds) == 1) track.hazards.push_back(i);

        track.points.push_back({bend, scheme.color()});
        if (i > repeatAfter) track.points[i] = track.points[i - repeatAfter];
    }
    return track;
}

}  // namespace race
