#include "engine/paint/outline.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr int kMostStepsPerQuarter = 48;

// Rounded corners can meet in a point, and a side of no length has no direction.
bool coincide(Vec2 a, Vec2 b) {
    constexpr double kTolerance = 1e-6;
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

void traceRounded(Vec2 half, Vec2 radius, double pixelsPerPoint, std::vector<Vec2>& points) {
    // With this many chords to a quarter turn, none strays more than a sixth of a pixel from the arc.
    const double chords = std::ceil(1.4 * std::sqrt(std::max(radius.x, radius.y) * pixelsPerPoint));
    const int steps = chords < kMostStepsPerQuarter ? std::max(static_cast<int>(chords), 1) : kMostStepsPerQuarter;
    const Transform step = Transform::place({}, 90.0 / steps, {1, 1});
    const Vec2 inner = half - radius;

    Vec2 start{1, 0};
    for (const Vec2 centre : {inner, Vec2{-inner.x, inner.y}, inner * -1, Vec2{inner.x, -inner.y}}) {
        Vec2 spoke = start;
        for (int i = 0; i <= steps; ++i, spoke = step.turn(spoke)) {
            points.push_back(centre + Vec2{spoke.x * radius.x, spoke.y * radius.y});
        }
        start = {-start.y, start.x};
    }
}

void traceNarrowed(Vec2 half, double narrowLeft, double narrowRight, std::vector<Vec2>& points) {
    // A needle keeps a tip too fine to see: two square corners can be smoothed, where one sharp point cannot.
    const double tip = std::min(half.y, 0.01);
    const double left = std::max(half.y - narrowLeft, tip);
    const double right = std::max(half.y - narrowRight, tip);
    points.assign({{-half.x, -left}, {half.x, -right}, {half.x, right}, {-half.x, left}});
}

}  // namespace

bool isPlainBox(const Shape& shape) {
    if (shape.kind() != Kind::rect) return shape.kind() != Kind::circle;
    const auto& rect = static_cast<const Rect&>(shape);
    return rect.cornerRadius <= 0 && rect.narrowLeft == 0 && rect.narrowRight == 0;
}

void traceOutline(const Shape& shape, double pixelsPerPoint, std::vector<Vec2>& points) {
    points.clear();
    const Vec2 half{std::abs(shape.size.width) / 2, std::abs(shape.size.height) / 2};
    if (isPlainBox(shape)) {
        traceNarrowed(half, 0, 0, points);
    } else if (shape.kind() == Kind::circle) {
        traceRounded(half, half, pixelsPerPoint, points);
    } else if (const auto& rect = static_cast<const Rect&>(shape); rect.cornerRadius > 0) {
        const double radius = std::min({rect.cornerRadius, half.x, half.y});
        traceRounded(half, {radius, radius}, pixelsPerPoint, points);
    } else {
        traceNarrowed(half, rect.narrowLeft, rect.narrowRight, points);
    }
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
}

}  // namespace engine
