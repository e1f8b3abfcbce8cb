#pragma once

#include <algorithm>
#include <optional>

namespace engine {

/// A point or a step in content points: x grows to the right, y downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// What lies in both; it has no area when they do not overlap.
    constexpr Box intersected(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    static constexpr Box at(Vec2 p) { return {p.x, p.y, p.x, p.y}; }
    static constexpr Box centred(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform place(Vec2 position, double degrees, Vec2 scale);

    constexpr Vec2 turn(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    /// The upright box around the mapped corners.
    Box apply(const Box& box) const;
    /// Nothing when the map squashes the plane flat.
    std::optional<Transform> inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace engine
