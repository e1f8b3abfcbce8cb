#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace race {

using engine::Size;
using engine::Vec2;

/// Four corners, anticlockwise on screen from the top left.
using Quad = std::array<Vec2, 4>;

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

/// Whether an edge of one crosses an edge of the other. A quad wholly inside another does not, nor one that only
/// touches.
bool crosses(const Quad& a, const Quad& b);

double distance(const Body& a, const Body& b);

}  // namespace race
