#include "race/rules/circuitTrace.hpp"

#include <algorithm>
#include <cmath>

#include "core/functions/angles.hpp"

namespace race {

using engine::Vec2;

namespace {

constexpr double kScale = 0.3;
constexpr double kBeyondScreen = 1000;

}  // namespace

std::vector<Vec2> traceCircuit(double angle, std::span<const double> fator, std::span<const double> speed,
                               Vec2 corner) {
    std::vector<Vec2> points(fator.size());
    if (points.empty()) return points;
    const auto walkFrom = [&](Vec2 position) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            angle += fator[i];
            position = points[i] = position + core::polar(angle, speed[i]) * kScale;
        }
    };

    // The first lap only measures how far the line reaches up and to the left of its start.
    walkFrom(corner);
    Vec2 least{kBeyondScreen, kBeyondScreen};
    for (const Vec2 point : points) least = {std::min(least.x, point.x), std::min(least.y, point.y)};
    walkFrom(corner + (points.front() - Vec2{std::floor(least.x), std::floor(least.y)}));
    return points;
}

}  // namespace race
