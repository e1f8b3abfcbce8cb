#include "assets/circuits/track.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace assets {
namespace {

constexpr double kRadiansPerNotch = std::numbers::pi / 180 / kNotchesPerDegree;
constexpr int kFullTurn = 360 * kNotchesPerDegree;

/// By level, the notches that a slow corner turns at each track point.
constexpr std::array kSlowCornerRate = {10, 12, 15, 18, 21, 24, 27};

/// Track points of straight road on each side of the start line, at least.
constexpr int kGridLength = 200;
/// The share of a side that its two bends may take. The rest is the slack that closes the loop.
constexpr double kBendShare = 0.94;

constexpr int kEditorStepThousandths = 100;
/// In thumbnail pixels. The race's panel has its record above the map and its clock below.
constexpr MapPoint kLargestLine = {202, 144};

struct Corner {
    MapPoint at;
    /// In the sketch's units; 0 for a slow corner.
    double radius = 0;
    /// The side that leads here.
    MapPoint side;
    int notches = 0;

    double angle() const { return std::abs(notches) * kRadiansPerNotch; }
    /// How much of each neighbouring side a bend of radius 1 takes.
    double reach() const { return std::tan(angle() / 2); }
};

/// A straight and the bend that ends it.
struct Leg {
    double straight = 0;
    int notches = 0;
    /// Notches to a track point.
    int rate = 1;
};

int headingOf(MapPoint direction) {
    return static_cast<int>(std::lround(std::arg(direction) / kRadiansPerNotch));
}

MapPoint directionOf(int heading) {
    return std::polar(1.0, heading * kRadiansPerNotch);
}

/// The radius, in track points, of a bend that turns at this rate. It is its own inverse.
double radiusAt(double rate) {
    return 1 / (rate * kRadiansPerNotch);
}

std::vector<Corner> readCorners(std::string_view text) {
    std::vector<Corner> corners;
    std::istringstream stream{std::string(text)};
    while (!stream.eof()) {
        double x = 0, y = 0, radius = 0;
        char mark = 0;
        stream >> x >> mark >> y;
        if (!stream.eof() && stream.peek() == 'r') stream >> mark >> radius;
        if (!stream) throw std::runtime_error(fmt::format("cannot read corner {}", corners.size() + 1));
        corners.push_back({.at = {x, y}, .radius = radius});
    }
    if (corners.size() < 3) throw std::runtime_error("a circuit needs three corners");
    return corners;
}

/// Fills in each corner's side and turn, and gives the heading at the start line, a whole number of degrees.
int survey(std::vector<Corner>& corners) {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) corners[i].side = corners[i].at - corners[(i + count - 1) % count].at;

    const int degrees = static_cast<int>(std::lround(1.0 * headingOf(corners[0].side) / kNotchesPerDegree));
    const int first = degrees * kNotchesPerDegree;
    int heading = first;
    for (size_t i = 0; i < count; ++i) {
        const int next = i + 1 < count ? headingOf(corners[i + 1].side) : first;
        corners[i].notches = static_cast<int>(std::remainder(next - heading, kFullTurn));
        heading = next;
    }
    return (degrees + 360) % 360;
}

/// Rounds every corner, at `scale` track points to the sketch's unit. Bends that share a short side tighten to fit.
std::vector<Leg> roundCorners(const std::vector<Corner>& corners, double scale, int slowRate) {
    const size_t count = corners.size();
    const auto wanted = [&](const Corner& corner) { return std::max(corner.radius * scale, radiusAt(slowRate)); };
    const auto room = [&](const Corner& from, const Corner& to) {
        return kBendShare * scale * std::abs(to.side) / (wanted(from) * from.reach() + wanted(to) * to.reach());
    };

    std::vector<Leg> legs(count);
    for (size_t i = 0; i < count; ++i) {
        const Corner& corner = corners[i];
        const size_t next = (i + 1) % count;
        const double fit = std::min({1.0, room(corners[(i + count - 1) % count], corner), room(corner, corners[next])});
        const int rate = static_cast<int>(std::ceil(radiusAt(wanted(corner) * fit) - 1e-9));
        const double taken = radiusAt(rate) * corner.reach();
        legs[i].notches = corner.notches;
        legs[i].rate = rate;
        legs[i].straight += scale * std::abs(corner.side) - taken;
        legs[next].straight -= taken;
    }
    return legs;
}

/// The turn at every track point, from the middle of the first straight round to it again.
std::vector<int> turnsOf(const std::vector<Leg>& legs) {
    std::vector<int> turns;
    for (const Leg& leg : legs) {
        turns.insert(turns.end(), std::max(0L, std::lround(leg.straight)), 0);
        for (int left = leg.notches; left != 0; left -= turns.back()) {
            turns.push_back(std::clamp(left, -leg.rate, leg.rate));
        }
    }
    const long half = std::lround(legs[0].straight) / 2;
    if (half < kGridLength) throw std::runtime_error("the start straight is too short");
    std::rotate(turns.begin(), turns.begin() + half, turns.end());
    return turns;
}

std::vector<MapPoint> walk(int angle, const std::vector<int>& turns, double step) {
    std::vector<MapPoint> points = {MapPoint()};
    int heading = angle * kNotchesPerDegree;
    for (const int turn : turns) {
        heading += turn;
        points.push_back(points.back() + step * directionOf(heading));
    }
    return points;
}

/// Rounding leaves the end a little off the start. Each straight gives way by its length and by how nearly it points
/// along the gap, until the gap is under one track point.
std::vector<int> closeLoop(std::vector<Leg> legs, const std::vector<Corner>& corners, int angle) {
    constexpr int kPasses = 200;
    double total = 0;
    for (const Leg& leg : legs) total += leg.straight;
    for (int pass = 0; pass < kPasses; ++pass) {
        const MapPoint gap = walk(angle, turnsOf(legs), 1).back();
        if (std::abs(gap) < 1) return turnsOf(legs);
        for (size_t i = 0; i < legs.size(); ++i) {
            const double along = std::real(gap * std::conj(corners[i].side)) / std::abs(corners[i].side);
            legs[i].straight -= along * legs[i].straight / total;
        }
    }
    throw std::runtime_error("the loop does not close");
}

/// The editor's step, or the longest below it at which the thumbnail fits.
double stepThatFits(Track track) {
    track.step = kThumbnailScale / 1000;
    const MapPoint size = centreLine(track).size;
    const double most = std::min(kLargestLine.real() / size.real(), kLargestLine.imag() / size.imag());
    return std::min(kEditorStepThousandths, static_cast<int>(most)) / 1000.0;
}

Track build(const CircuitPlan& plan) {
    std::vector<Corner> corners = readCorners(plan.corners);
    Track track{.angle = survey(corners)};
    const int slowRate = kSlowCornerRate.at(plan.level - 1);

    // Rounding a corner shortens the lap by an amount that depends on the scale, so the scale is found by trial.
    constexpr int kTrials = 6;
    double scale = 100;
    for (int trial = 0; trial < kTrials; ++trial) {
        scale *= plan.lap / static_cast<double>(turnsOf(roundCorners(corners, scale, slowRate)).size());
    }
    track.turns = closeLoop(roundCorners(corners, scale, slowRate), corners, track.angle);
    track.step = stepThatFits(track);
    return track;
}

}  // namespace

Track layOut(const CircuitPlan& plan) {
    try {
        return build(plan);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", plan.name, error.what()));
    }
}

CentreLine centreLine(const Track& track) {
    CentreLine line{.points = walk(track.angle, track.turns, track.step)};
    const auto across = std::ranges::minmax(line.points, {}, [](MapPoint point) { return point.real(); });
    const auto down = std::ranges::minmax(line.points, {}, [](MapPoint point) { return point.imag(); });
    const MapPoint topLeft(across.min.real(), down.min.imag());
    line.size = MapPoint(across.max.real(), down.max.imag()) - topLeft;
    for (MapPoint& point : line.points) point -= topLeft;
    return line;
}

}  // namespace assets
