/*
 * Sizes a picture from its file, and keeps a line's bounding box in step as points are added.
 */
#include "engine/shapes.hpp"

#include "engine/runtime.hpp"

namespace engine {

Image::Image(Runtime& runtime, std::string path)
    : Shape(runtime, Kind::image, runtime.graphics.pictureSize(path).value_or(Size{})) {
    setPicture(std::move(path));
}

Line::Line(Runtime& runtime, Vec2 from, Vec2 to) : Object(runtime, Kind::line) {
    append(from);
    append(to);
}

void Line::append(Vec2 point) {
    // The first point starts the box afresh, so the old extent plays no part in it.
    extent_ = points_.empty() ? Box::at(point) : extent_.united(Box::at(point));
    points_.push_back(point);
}

void Line::setPoints(std::span<const Vec2> points) {
    points_.clear();
    extent_ = {};
    for (const Vec2 point : points) append(point);
}

}  // namespace engine
