/*
 * Decides whether two objects collide, by a named test or, by default, as turned boxes. The
 * default turns each reduced box into four corners and looks for sides or diagonals that cross,
 * all through LineToLine. RectToRect and CircleToRect use the reduced boxes without their angle,
 * and the tests with circles take the radius from r. No state is kept between calls.
 */
#include "core/functions/collision.hpp"

#include "core/functions/angles.hpp"
#include "engine/runtime.hpp"

namespace core {
namespace {

using engine::Box;
using engine::Vec2;

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

bool crossesSide(Vec2 from, Vec2 to, const Quad& quad) {
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // The remainder leads from the last corner back to the first, which closes the outline.
        if (LineToLine(from, to, quad[i], quad[(i + 1) % quad.size()])) return true;
    }
    return false;
}

// Tests the diagonals of a against the sides of b only, so Collide calls it both ways round.
bool diagonalCrossesSide(const Quad& a, const Quad& b) {
    return crossesSide(a[3], a[1], b) || crossesSide(a[0], a[2], b);
}

// Width 40 at x = 100 with a reduction_L of 10 gives a left edge of 90 and a right edge of 120.
Box reduced(const CollisionBox& box) {
    const auto [x, y] = box.position;
    return {x - box.Width / 2 + box.reduction_L, y - box.Height / 2 + box.reduction_U,
            x + box.Width / 2 - box.reduction_R, y + box.Height / 2 - box.reduction_D};
}

bool circleMeetsSide(const CollisionBox& circle, const Quad& quad) {
    for (std::size_t i = 0; i < quad.size(); ++i) {
        if (LineToCircle(quad[i], quad[(i + 1) % quad.size()], circle.position, circle.r)) return true;
    }
    return false;
}

void listKinds(engine::Console& console) {
    console.print("#### type collide ####");
    for (const char* kind : {"CircleToLine", "RectToRect", "CircleToCircle", "LineToLine", "CircleToRect"}) {
        console.print("# {:<19}#", kind);
    }
    console.print("{:#<22}", "");
}

}  // namespace

bool LineToLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const double d = cross(a2 - a1, b2 - b1);
    // Zero means that the segments are parallel or that one has no length; the divisions below
    // need it ruled out.
    if (d == 0) return false;
    // t and u tell how far along each segment the lines meet, from 0 to 1. For (0,0)-(4,4) and
    // (0,4)-(4,0), d is -32 and both come to 0.5, a crossing.
    const double t = cross(b2 - b1, a1 - b1) / d;
    const double u = cross(a2 - a1, a1 - b1) / d;
    return t > 0 && t < 1 && u > 0 && u < 1;
}

bool CircleToCircle(Vec2 centreA, double radiusA, Vec2 centreB, double radiusB) {
    const double reach = radiusA + radiusB;
    // Comparing squares saves a root. Circles that just touch count as colliding.
    return dot(centreA - centreB, centreA - centreB) <= reach * reach;
}

bool CircleToRect(Vec2 centre, double radius, Vec2 rectCentre, engine::Size rect) {
    // How far the centre lies beyond the rectangle on each axis, 0 when it is within. A centre
    // inside the rectangle therefore collides at any radius.
    const Vec2 outside{std::max(0.0, std::abs(centre.x - rectCentre.x) - rect.width / 2),
                       std::max(0.0, std::abs(centre.y - rectCentre.y) - rect.height / 2)};
    return dot(outside, outside) <= radius * radius;
}

bool LineToCircle(Vec2 from, Vec2 to, Vec2 centre, double radius) {
    const Vec2 along = to - from;
    // a, b and c are the quadratic whose roots are the places along the line, as fractions of the
    // segment, that lie exactly one radius from the centre.
    const double a = dot(along, along);
    const double b = 2 * dot(along, from - centre);
    const double c = dot(from - centre, from - centre) - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    // A segment without length would divide by zero below, and a negative discriminant means that
    // the whole line misses the circle.
    if (a == 0 || discriminant < 0) return false;

    const Vec2 farEnd = CalcDistance(from, centre) < CalcDistance(to, centre) ? to : from;
    const auto reached = [&](double root) {
        return CalcDistance(from + along * ((-b + root) / (2 * a)), farEnd) <= CalcDistance(from, to);
    };
    return reached(std::sqrt(discriminant)) || reached(-std::sqrt(discriminant));
}

bool quadsCross(const Quad& a, const Quad& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (crossesSide(a[i], a[(i + 1) % a.size()], b)) return true;
    }
    return false;
}

Quad CollisionBox::corners() const {
    const Box box = reduced(*this);
    Quad quad{{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
    for (Vec2& corner : quad) {
        // The turn is about the position, not the middle of the reduced box, so uneven reductions
        // make the box swing round as it turns.
        corner = position + polar(CalcAngle(position, corner) + angle, CalcDistance(position, corner));
    }
    return quad;
}

bool Collide(const CollisionBox& a, const CollisionBox& b) {
    // Two equal boxes at one place have sides that only lie on each other, which LineToLine does
    // not count as crossing, so this case is settled first.
    if (a.position == b.position) return true;
    const Quad first = a.corners();
    const Quad second = b.corners();
    return quadsCross(first, second) || diagonalCrossesSide(first, second) || diagonalCrossesSide(second, first);
}

// The order of the objects matters for CircleToRect and CircleToLine, where a is the circle. A
// name that is not known gives false, as does asking for help.
bool Collide(engine::Runtime& runtime, const CollisionBox& a, const CollisionBox& b, std::string_view kind) {
    if (kind.empty() || kind == "LineToLine") return Collide(a, b);
    if (kind == "CircleToCircle") return CircleToCircle(a.position, a.r, b.position, b.r);
    if (kind == "RectToRect") return reduced(a).overlaps(reduced(b));
    if (kind == "CircleToRect") return CircleToRect(a.position, a.r, reduced(b).centre(), reduced(b).size());
    if (kind == "CircleToLine") return circleMeetsSide(a, b.corners());
    if (kind == "help" || kind == "?") {
        listKinds(runtime.console);
        runtime.requestExit();
    }
    return false;
}

}  // namespace core
