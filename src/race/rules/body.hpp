#pragma once

#include "core/functions/collision.hpp"
#include "engine/geometry.hpp"

namespace race {

using core::Quad;
using engine::Size;
using engine::Vec2;

/// Something on the road: where it is on screen, and what it can touch.
struct Body {
    Size size;  ///< Of its picture.
    Vec2 centre;
    double angle = 0;  ///< Degrees, clockwise from nose up.
    Quad collision{};
};

/// A little smaller than the picture, so that a close pass does not touch.
Quad carQuad(const Body& car);
/// Larger than the picture, so that a can is easy to catch.
Quad propQuad(const Body& prop);

double distance(const Body& a, const Body& b);

}  // namespace race
