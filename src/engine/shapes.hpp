#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace engine {

enum class Direction { right, down, left, up };

/// Runs across the whole shape towards `direction`.
struct Gradient {
    Color from;
    Color to;
    Direction direction = Direction::down;
};

/// An outline, centred on the shape's edge.
struct Stroke {
    double width = 0;
    Color color;
};

/// What rectangles, circles and pictures share: a size, a fill and an outline.
class Shape : public Object {
public:
    Size size;
    Color color;  ///< Multiplies the picture and the gradient.
    std::optional<Gradient> gradient;
    Stroke stroke;

    /// Stretches a picture over the shape.
    void setPicture(std::string path) { picture_ = std::move(path); }
    /// The picture's resource path; empty for a plain fill.
    const std::string& picture() const { return picture_; }

    Box localBounds() const override { return Box::centred(size); }

protected:
    Shape(Runtime& runtime, Kind kind, Size extent) : Object(runtime, kind), size(extent) {}

private:
    std::string picture_;
};

class Rect : public Shape {
public:
    Rect(Runtime& runtime, Size extent) : Shape(runtime, Kind::rect, extent) {}

    double cornerRadius = 0;
    /// How far each of the two corners of an end is pulled towards the other, as on a needle.
    double narrowLeft = 0;
    double narrowRight = 0;
};

class Circle : public Shape {
public:
    Circle(Runtime& runtime, double radius) : Shape(runtime, Kind::circle, {2 * radius, 2 * radius}) {}

    double radius() const { return size.width / 2; }
    void setRadius(double radius) { size = {2 * radius, 2 * radius}; }

    bool covers(Vec2 point) const override { return std::hypot(point.x, point.y) <= radius(); }
};

/// A picture, at first as many points large as its file has pixels. A missing one has no size and draws nothing.
class Image : public Shape {
public:
    Image(Runtime& runtime, std::string path);
};

/// Straight pieces through points of its own coordinates. It takes no touches.
class Line : public Object {
public:
    Line(Runtime& runtime, Vec2 from, Vec2 to);

    Stroke stroke{.width = 1};

    void append(Vec2 point);
    void setPoints(std::span<const Vec2> points);
    std::span<const Vec2> points() const { return points_; }

    Box localBounds() const override { return extent_; }
    bool covers(Vec2 /*point*/) const override { return false; }

private:
    std::vector<Vec2> points_;
    Box extent_;
};

}  // namespace engine
