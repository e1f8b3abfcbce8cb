#include "prototypes/rules/track.hpp"

#include <algorithm>

#include "core/functions/numbers.hpp"

namespace prototypes {
namespace {

// The track is made in blocks: in every other one the bend changes, and in the rest it holds.
constexpr int kBlockPoints = 600;
/// This many points at either end have nothing beside them, and keep their height.
constexpr int kQuietEnds = 200;
constexpr double kMaxClimb = 0.1;

enum class Street { center = 1, left, right };

int bendStep(Street street, int bend) {
    if (street == Street::center) return -core::Sgn(bend);
    return street == Street::left ? -1 : +1;
}

/// A height that eases towards a target, which changes now and then and is most often level ground.
struct Hills {
    double height = 0;
    int targd = 0;

    void step(engine::Random& random) {
        if (random.between(0, 100) > 99) {
            targd = random.between(-1, 1);
            if (random.between(0, 10) > 5) targd = 0;
        }
        height -= std::clamp((height - targd) / 10, -kMaxClimb, kMaxClimb);
    }
};

}  // namespace

double Track::hill(int point) const {
    const int mark = point / multiplier;
    const double share = static_cast<double>(point % multiplier) / multiplier;
    return lerp(pathd2[mark % pathsize], pathd2[(mark + 1) % pathsize], share);
}

Track generateTrack(engine::Random& random, TrackPlan plan) {
    Track track;
    Street street = Street::center;
    Roadside roadside;
    Hills hills;
    int bend = 0;
    for (int i = 0; i <= Track::max; ++i) {
        if (i % kBlockPoints == 0) {
            if (plan.roadside) roadside = {random.between(1, kRoadsideFrames), random.between(1, kRoadsideFrames)};
            street = static_cast<Street>(random.between(1, 3));
        }
        if (i / kBlockPoints % 2 == 1) {
            bend = std::clamp(bend + bendStep(street, bend), -plan.bendLimit, plan.bendLimit);
        }
        track.pathc2.push_back(bend);

        const bool quiet = i <= kQuietEnds || i >= Track::max - kQuietEnds;
        if (plan.roadside) track.item.push_back(quiet ? Roadside{} : roadside);
        if (!quiet) hills.step(random);
        if (i % Track::multiplier == 0) track.pathd2.push_back(hills.height);
    }
    return track;
}

}  // namespace prototypes
