/*
 * Plane geometry between two points: the whole-degree direction, the distance, and a step scaled
 * by its longer axis.
 */
#include "core/functions/angles.hpp"

namespace core {

using engine::Vec2;

int CalcAngle(Vec2 from, Vec2 to) {
    const int degrees = nearest(std::atan2(to.y - from.y, to.x - from.x) / degreeFactor);
    // atan2 gives -180 to 180 degrees, so straight up comes out as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double CalcDistance(Vec2 a, Vec2 b) {
    const Vec2 gap = b - a;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

Vec2 CalcDirection(Vec2 target, Vec2 from, double speed) {
    const Vec2 gap = target - from;
    const double longer = std::max(std::abs(gap.x), std::abs(gap.y));
    // A gap of (30, -40) at speed 10 gives (7.5, -10). Equal points give no step, which avoids
    // dividing by zero.
    return longer == 0 ? Vec2{} : Vec2{gap.x / longer, gap.y / longer} * speed;
}

}  // namespace core
