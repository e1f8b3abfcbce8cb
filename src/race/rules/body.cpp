/*
 * Makes the collision outlines of cars and props. Both go through quadAround, which sets four
 * corners by angle around the centre, so the outline turns with the body.
 */
#include "race/rules/body.hpp"

#include "core/functions/angles.hpp"

namespace race {
namespace {

// In points, along the screen's axes: it does not turn with the car.
constexpr Vec2 kCarMargin{6, 10};

// For an upright car 100 points wide, each side lies 100 * 0.5 * 0.707 + 6 = 41 points from the
// centre, not 50; a prop's lies at 71.
Quad quadAround(const Body& body, double reach, Vec2 margin) {
    const auto corner = [&](double degrees, double sideX, double sideY) {
        return Vec2{body.centre.x + body.size.width * reach * core::Cos(degrees + body.angle) + sideX * margin.x,
                    body.centre.y + body.size.height * reach * core::Sin(degrees + body.angle) + sideY * margin.y};
    };
    return {corner(225, -1, -1), corner(135, -1, 1), corner(45, 1, 1), corner(315, 1, -1)};
}

}  // namespace

Quad carQuad(const Body& car) {
    return quadAround(car, 0.5, kCarMargin);
}

Quad propQuad(const Body& prop) {
    return quadAround(prop, 1, {});
}

double distance(const Body& a, const Body& b) {
    return core::CalcDistance(a.centre, b.centre);
}

}  // namespace race
