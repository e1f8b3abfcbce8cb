/*
 * Builds a Car from its design and trim, answers questions about its outline, and supplies the
 * shaded strokes and panels that the other parts are drawn with. The hull is the right half only,
 * listed from nose to tail, and needs at least one point.
 */
#include "assets/cars/car.hpp"

#include <algorithm>

namespace assets {

// The trim's value is the index of its scheme, so both must keep the same order.
Car::Car(const CarDesign& design, int number, Trim trim)
    : design(design),
      cabin(design.cabin),
      number(number),
      trim(trim),
      paint(design.schemes.at(static_cast<size_t>(trim)).paint),
      accent(design.schemes.at(static_cast<size_t>(trim)).accent),
      body(roundPolygon(bothSides(design.hull), design.rounding)) {}

// Interpolates along the hull and keeps the widest match: from {10, 0} to {20, 40}, y = 10 gives
// 12.5. Beyond the hull it gives 0.
double Car::halfAt(double y) const {
    double half = 0;
    for (size_t i = 1; i < design.hull.size(); ++i) {
        const Point a = design.hull[i - 1], b = design.hull[i];
        if (a.y <= y && y < b.y) half = std::max(half, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    return half;
}

double Car::nose() const {
    return design.hull.front().y;
}

double Car::tail() const {
    return design.hull.back().y;
}

bool Car::has(Kit kit) const {
    return std::ranges::find(design.kit, kit) != design.kit.end();
}

std::vector<Point> bothSides(std::vector<Point> half) {
    // Walks back so the outline closes in order: {3, 0}, {5, 9} gains {-5, 9}, {-3, 0}.
    for (size_t i = half.size(); i-- > 0;) half.push_back({-half[i].x, half[i].y});
    return half;
}

Linear lit(Box box, Colour colour) {
    return {{box.left, box.top},
            {box.right(), box.bottom()},
            {{0, colour.lighter(0.3)}, {0.4, colour}, {1, colour.darker(0.25)}}};
}

void drawRaised(Canvas& canvas, const Path& part, Colour colour) {
    canvas.soft(part.moved({0.8, 1.3}), kCarInk.alpha(0.45), 1);
    canvas.outlined(part, lit(part.bounds(), colour), kCarInk.alpha(0.85), 0.5);
}

void drawTube(Canvas& canvas, const Path& path, Colour colour, double width) {
    canvas.stroke(path, kCarInk, width + 0.9);
    canvas.stroke(path, colour.darker(0.2), width);
    canvas.stroke(path.moved(Point{-0.15, -0.15} * width), colour.lighter(0.45), width * 0.4);
}

}  // namespace assets
