/*
 * Builds a transform from position, angle and scale, maps boxes through it and undoes it, treating
 * the two axes as the columns of a matrix.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::place(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Box Transform::apply(const Box& box) const {
    const Vec2 centre = apply(box.centre());
    // Absolute values keep turned sides from cancelling: a 4 by 2 box turned by 90 degrees reaches
    // 1 across and 2 down.
    const double reachX = (std::abs(xAxis.x * box.width()) + std::abs(yAxis.x * box.height())) / 2;
    const double reachY = (std::abs(xAxis.y * box.width()) + std::abs(yAxis.y * box.height())) / 2;
    return {centre.x - reachX, centre.y - reachY, centre.x + reachX, centre.y + reachY};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
    // `turn` uses only the axes, which are already inverted here.
    result.origin = result.turn(origin) * -1;
    return result;
}

}  // namespace engine
