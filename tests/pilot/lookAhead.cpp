#include <algorithm>
#include <cmath>
#include <limits>

#include "pilot/pilot.hpp"

namespace pilot {
namespace {

using race::Race;

// The lines that the pilot weighs, as offsets from the screen's centre.
constexpr int kWidestLine = 120;
constexpr int kLineSpacing = 10;

// What meeting a thing costs, against one point of steering. The nearer the meeting, the more it counts.
constexpr double kCrashCost = 60'000;
constexpr double kPatchCost = 500;
constexpr double kCanCost = -40'000;
constexpr double kHeartCost = -10'000;
constexpr double kNearFrames = 20;

// How near two centres must be to count as meeting: wide for what is dodged, narrow for what is caught.
constexpr engine::Vec2 kCarReach{66, 112};
constexpr engine::Vec2 kPatchReach{76, 85};
constexpr engine::Vec2 kCatchReach{30, 60};

constexpr double kRivalDrift = 0.9;  // Points a frame.

/// The course of a car that steers for one line and then holds it.
class Course {
public:
    Course(const Race& race, double line) : race_(race), line_(line) {}

    double cost() const {
        const race::PickUps& pickUps = race_.pickUps;
        const double groundSpeed = race_.player.speed + race_.road.speed();
        const double overTraffic = race_.player.speed - race_.traffic.speed();

        double cost = std::abs(line_ - race_.player.x) + std::abs(line_) / 2;
        const auto opponents = race_.traffic.opponents();
        for (std::size_t slot = 0; slot < opponents.size(); ++slot) {
            const double drift = slot == race::kRivalSlot ? kRivalDrift : 0;
            cost += kCrashCost * urgency(opponents[slot], overTraffic, kCarReach, drift);
        }
        cost += kPatchCost * urgency(pickUps.oil, groundSpeed, kPatchReach);
        cost += kPatchCost * urgency(pickUps.water, groundSpeed, kPatchReach);
        cost += kCanCost * urgency(pickUps.fuel, overTraffic, kCatchReach);
        cost += kHeartCost * urgency(pickUps.heart, overTraffic, kCatchReach);
        return cost;
    }

private:
    double approach(double from, double step) const { return from + std::clamp(line_ - from, -step, step); }
    double xAfter(double frames) const { return approach(race_.player.x, race::avanco(race_.player) * frames); }

    /// 0 when this course misses the thing; otherwise more, the sooner and the more squarely they meet.
    double urgency(const auto& thing, double closingSpeed, engine::Vec2 reach, double drift = 0) const {
        if (!thing.shown || closingSpeed == 0) return 0;
        const double middle = (race_.player.centre.y - thing.centre.y) / closingSpeed;
        const double half = reach.y / std::abs(closingSpeed);
        if (middle + half < 0) return 0;

        const double first = std::max(0.0, middle - half);
        const double x = approach(thing.faixa * race::kLaneWidth, drift * first);
        const auto [left, right] = std::minmax({xAfter(first), xAfter(middle + half)});
        const double gap = std::max({left - x, x - right, 0.0});
        return gap < reach.x ? (2 - gap / reach.x) / std::pow(first / kNearFrames + 1, 3) : 0;
    }

    const Race& race_;
    double line_;
};

}  // namespace

race::Side chooseSide(const Race& race) {
    double best = 0;
    double lowestCost = std::numeric_limits<double>::max();
    for (int line = -kWidestLine; line <= kWidestLine; line += kLineSpacing) {
        const double cost = Course(race, line).cost();
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = line;
    }
    const double offLine = best - race.player.x;
    if (std::abs(offLine) < race::avanco(race.player)) return race::Side::none;
    return offLine < 0 ? race::Side::left : race::Side::right;
}

}  // namespace pilot
