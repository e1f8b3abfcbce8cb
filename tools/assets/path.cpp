/*
 * Builds outlines as lists of steps and derives new ones from them. Circles, rounded corners and
 * smooth curves all end up as cubic curves, so whoever reads the steps meets just four verbs. The
 * builders change the path and return it for chaining, while the transforms work on a copy through
 * mapped(). The free functions make common shapes out of these, and svg() reads a path from text.
 */
#include "assets/path.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Point towards(Point from, Point to, double reach) {
    const Point way = to - from;
    // Stops at the middle of the side, so that the roundings of two neighbouring corners can't
    // cross: on a side of 10 a reach of 8 gives 5. If the points coincide, the result is that
    // point.
    return from + way * std::min(0.5, reach / std::hypot(way.x, way.y));
}

/// Catmull-Rom spans between `at(0)` and `at(spans)`; `at` also answers for one point beyond each end.
template <typename At>
Path spline(int spans, At at) {
    Path path;
    path.moveTo(at(0));
    for (int i = 0; i < spans; ++i) {
        // The tangent at a point is half the way between its neighbours, and a cubic's handle is a
        // third of the tangent, hence 1/6. Neighbouring spans share the tangent at their joint,
        // which keeps the curve smooth there.
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                     at(i + 1));
    }
    return path;
}

}  // namespace

Point polar(double radius, double degrees) {
    return {radius * std::cos(degrees * kRadiansPerDegree), radius * std::sin(degrees * kRadiansPerDegree)};
}

Path& Path::moveTo(Point to) {
    steps_.push_back({Verb::move, to});
    return *this;
}

Path& Path::lineTo(Point to) {
    // An empty path has no point to draw from, so its first line becomes a move. polyline() and
    // arcTo() rely on this to start.
    steps_.push_back({steps_.empty() ? Verb::move : Verb::line, to});
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    // On an empty path the index wraps round to a huge number and at() throws.
    const Point from = steps_.at(steps_.size() - 1).to;
    // The same curve as a cubic: each handle goes two thirds of the way to the single control
    // point. From (0, 0) with the control at (3, 3), the first handle is (2, 2).
    return curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    steps_.push_back({Verb::curve, to, control1, control2});
    return *this;
}

Path& Path::arcTo(Point centre, double radius, double from, double to) {
    // A Bézier curve follows a circle well for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // For a quarter turn this is about 0.552 of the radius. A negative sweep makes it negative,
    // which turns the handles round for anticlockwise arcs.
    const double handle = radius * 4 / 3 * std::tan(sweep * kRadiansPerDegree / 4);
    lineTo(centre + polar(radius, from));
    for (int i = 0; i < pieces; ++i) {
        const double start = from + i * sweep;
        const Point end = centre + polar(radius, start + sweep);
        // Handles lie along the tangent, 90 degrees on from the radius: forward from the start,
        // backward from the end.
        curveTo(centre + polar(radius, start) + polar(handle, start + 90), end - polar(handle, start + sweep + 90),
                end);
    }
    return *this;
}

Path& Path::close() {
    // Repeats the last point, so that bounds() can include this step without growing the box. An
    // empty path throws here.
    steps_.push_back({Verb::close, steps_.at(steps_.size() - 1).to});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    // The other path's opening move comes along, so it stays a separate outline and no line joins
    // the two.
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

template <typename Map>
Path Path::mapped(Map map) const {
    Path result = *this;
    for (Step& step : result.steps_) step = {step.verb, map(step.to), map(step.control1), map(step.control2)};
    return result;
}

Path Path::moved(Point by) const {
    return mapped([by](Point p) { return p + by; });
}

Path Path::scaled(double x, double y) const {
    return mapped([x, y](Point p) { return Point{p.x * x, p.y * y}; });
}

Path Path::rotated(double degrees) const {
    // Turns each axis by itself: x along `degrees`, y a quarter turn further. With 90, (1, 0) goes
    // to (0, 1), which is clockwise on screen.
    return mapped([degrees](Point p) { return polar(p.x, degrees) + polar(p.y, degrees + 90); });
}

Path Path::leaning(double slope) const {
    // Height is negative y, hence the minus: with slope 0.5, a point at y = -10 moves 5 to the
    // right.
    return mapped([slope](Point p) { return Point{p.x - slope * p.y, p.y}; });
}

Box Path::bounds() const {
    if (steps_.empty()) return {};
    // Starting from a real point keeps the origin out of the box.
    Point low = steps_.front().to;
    Point high = low;
    const auto include = [&](Point p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    for (const Step& step : steps_) {
        include(step.to);
        // The other verbs leave their control points unused, and these would stretch the box.
        if (step.verb != Verb::curve) continue;
        include(step.control1);
        include(step.control2);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path line(Point from, Point to) {
    return polyline({from, to});
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path rect(Box box) {
    return polygon(
        {{box.left, box.top}, {box.right(), box.top}, {box.right(), box.bottom()}, {box.left, box.bottom()}});
}

Path roundRect(Box box, double radius) {
    // Too large a radius is cut to half the shorter side, which gives rounded ends. Otherwise the
    // core would get a negative size.
    radius = std::min({radius, box.width / 2, box.height / 2});
    const Box core = box.inset(radius);
    // The arcs go clockwise from the left, and the line that begins each one draws the straight
    // side before it.
    return Path()
        .arcTo({core.left, core.top}, radius, 180, 270)
        .arcTo({core.right(), core.top}, radius, 270, 360)
        .arcTo({core.right(), core.bottom()}, radius, 0, 90)
        .arcTo({core.left, core.bottom()}, radius, 90, 180)
        .close();
}

Path circle(Point centre, double radius) {
    return arc(centre, radius, 0, 360).close();
}

Path ellipse(Point centre, double radiusX, double radiusY) {
    return circle({}, 1).scaled(radiusX, radiusY).moved(centre);
}

Path arc(Point centre, double radius, double from, double to) {
    return Path().arcTo(centre, radius, from, to);
}

Path star(Point centre, int tips, double outerRadius, double innerRadius) {
    Path path;
    for (int i = 0; i < 2 * tips; ++i) {
        // Tips and notches alternate, 180 / tips degrees apart: 36 for five tips. The -90 puts the
        // first tip at the top.
        path.lineTo(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    }
    return path.close();
}

Path roundPolygon(const std::vector<Point>& points, double reach) {
    Path path;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A line to just before the corner, then a curve that uses the corner as its control
        // point. Adding `count` before the -1 keeps the unsigned index from going below zero at
        // the first point.
        path.lineTo(towards(points[i], points[(i + count - 1) % count], reach));
        path.quadTo(points[i], towards(points[i], points[(i + 1) % count], reach));
    }
    return path.close();
}

Path smoothLine(const std::vector<Point>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // The spline asks for one point beyond each end, and the end point stands in for it.
    return spline(last, [&](int i) { return points.at(static_cast<std::size_t>(std::clamp(i, 0, last))); });
}

Path smoothLoop(const std::vector<Point>& points) {
    const int count = static_cast<int>(points.size());
    // Wraps round, so that the last span runs back to the first point: with 4 points, -1 gives 3
    // and 5 gives 1.
    return spline(count, [&](int i) { return points.at(static_cast<std::size_t>((i + count) % count)); }).close();
}

Path svg(std::string_view data) {
    std::string text(data);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    const auto number = [&] {
        double value = 0;
        // Covers both the end of the text and a letter where a number belongs.
        if (!(words >> value)) throw std::invalid_argument("a number is missing in the path " + text);
        return value;
    };
    // Braces are evaluated from left to right, so x is read before y. Arguments of a plain call
    // have no such order, which is why the curves below first store their control points.
    const auto point = [&] { return Point{number(), number()}; };

    Path path;
    // Where the last step ended, for H and V, which give one coordinate only. Throws if nothing
    // has been drawn yet.
    const auto pen = [&] { return path.steps().at(path.steps().size() - 1).to; };
    // Each step needs its own letter: in "L 1 2 3 4" the 3 is read as a command and throws.
    for (char command = 0; words >> command;) {
        switch (command) {
            case 'M': path.moveTo(point()); break;
            case 'L': path.lineTo(point()); break;
            case 'H': path.lineTo({number(), pen().y}); break;
            case 'V': path.lineTo({pen().x, number()}); break;
            case 'Z': path.close(); break;
            case 'Q': {
                const Point control = point();
                path.quadTo(control, point());
                break;
            }
            case 'C': {
                const Point control1 = point();
                const Point control2 = point();
                path.curveTo(control1, control2, point());
                break;
            }
            default: throw std::invalid_argument("unknown command in the path " + text);
        }
    }
    return path;
}

}  // namespace assets
