#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.hpp"

namespace engine {
class Runtime;
}

namespace core {

/// Whether the segments a1-a2 and b1-b2 cross. Touching at an end, or running side by side, is no crossing.
bool LineToLine(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
bool CircleToCircle(engine::Vec2 centreA, double radiusA, engine::Vec2 centreB, double radiusB);
bool CircleToRect(engine::Vec2 centre, double radius, engine::Vec2 rectCentre, engine::Size rect);
/// Whether the circle's outline meets the segment.
bool LineToCircle(engine::Vec2 from, engine::Vec2 to, engine::Vec2 centre, double radius);

/// Four corners, in their order round the outline.
using Quad = std::array<engine::Vec2, 4>;

/// Whether a side of one crosses a side of the other. A quad wholly inside another does not, nor one that only touches.
bool quadsCross(const Quad& a, const Quad& b);

/// What `Collide` needs to know of an object.
struct CollisionBox {
    engine::Vec2 position;
    double Width = 0;
    double Height = 0;
    double angle = 0;
    // How far each edge is pulled in.
    double reduction_L = 0;
    double reduction_U = 0;
    double reduction_R = 0;
    double reduction_D = 0;
    double r = 0;  ///< The radius, for the kinds that take the object as a circle.

    /// The reduced box's corners, clockwise from the top left, turned about the position.
    Quad corners() const;
};

/// The collision of two objects as turned boxes. Diagonals count too, which catches most boxes that lie inside another.
bool Collide(const CollisionBox& a, const CollisionBox& b);
/// The same by the name of a test. "help" and "?" list the names on the console and end the app.
bool Collide(engine::Runtime& runtime, const CollisionBox& a, const CollisionBox& b, std::string_view kind);

}  // namespace core
