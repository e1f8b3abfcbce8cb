#pragma once

#include <string_view>
#include <vector>

namespace assets {

/// In points; y grows downward.
struct Point {
    double x = 0, y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Box {
    double left = 0, top = 0, width = 0, height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    constexpr Box moved(Point by) const { return {left + by.x, top + by.y, width, height}; }
    constexpr Box inset(double by) const { return {left + by, top + by, width - 2 * by, height - 2 * by}; }
};

/// Angles are degrees, clockwise from the right.
Point polar(double radius, double degrees);

/// An outline, as a value: draw it as often as you like.
class Path {
public:
    enum class Verb { move, line, curve, close };
    struct Step {
        Verb verb;
        Point to{}, control1{}, control2{};
    };

    Path& moveTo(Point to);
    /// Starts the path if it is empty.
    Path& lineTo(Point to);
    Path& quadTo(Point control, Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    /// A line to the start of the arc, then the arc; anticlockwise if `to` is the smaller angle.
    Path& arcTo(Point centre, double radius, double from, double to);
    Path& close();

    Path& operator+=(const Path& other);
    friend Path operator+(Path a, const Path& b) { return a += b; }

    Path moved(Point by) const;
    /// These work about the origin. `scaled(-1, 1)` is the mirror image.
    Path scaled(double x, double y) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path rotated(double degrees) const;
    /// Like italics: a point moves right by `slope` times its height above y = 0.
    Path leaning(double slope) const;

    /// Holds the control points too, so it may be a little generous.
    Box bounds() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    template <typename Map>
    Path mapped(Map map) const;

    std::vector<Step> steps_;
};

Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
Path rect(Box box);
Path roundRect(Box box, double radius);
Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY);
Path arc(Point centre, double radius, double from, double to);
/// One of its tips points up.
Path star(Point centre, int tips, double outerRadius, double innerRadius);
/// A polygon whose corners are rounded off, starting `reach` before each.
Path roundPolygon(const std::vector<Point>& points, double reach);
/// A smooth curve through the points, open or closed.
Path smoothLine(const std::vector<Point>& points);
Path smoothLoop(const std::vector<Point>& points);
/// SVG path data, with the absolute commands M, L, H, V, Q, C and Z. Throws on any other.
Path svg(std::string_view data);

}  // namespace assets
