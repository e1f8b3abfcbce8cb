#include <cmath>

#include <fmt/core.h>

#include "assets/canvas.hpp"
#include "assets/circuits/circuits.hpp"
#include "assets/circuits/track.hpp"

namespace assets {
namespace {

/// The race draws its marker this far right of and below the centre line, so the line is moved to meet it.
constexpr Point kThumbnailMargin = {3.75, 6};

/// The editor opens with the drawing magnified 4.2 times about the middle of its screen, where the track lies too.
constexpr double kReferenceScale = 1 / 4.2;
constexpr Size kReferenceSize = {160, 116};

constexpr Colour kInk = hex(0x0E1630);
constexpr Colour kStartRed = hex(0xFF3B3B);

/// A centre line at some scale, with the top left of its bounds at the origin.
struct Map {
    Path road;
    Point size;
    Placement start;
};

Map mapOf(const Track& track, double scale) {
    // Track points lie a thirtieth of a pixel apart.
    constexpr size_t kStride = 10;
    const CentreLine line = centreLine(track);
    const auto scaled = [scale](MapPoint point) { return Point{point.real(), point.imag()} * scale; };
    Map map{.size = scaled(line.size), .start = {scaled(line.points.front()), static_cast<double>(track.angle)}};
    for (size_t i = 0; i < line.points.size(); i += kStride) map.road.lineTo(scaled(line.points[i]));
    map.road.close();
    return map;
}

/// A chequered bar across a road that runs to the right.
void drawStartLine(Canvas& canvas, double square) {
    canvas.outlined(rect({-square, -2 * square, 2 * square, 4 * square}), kWhite, kInk, square * 0.4);
    for (int row = -2; row < 2; ++row)
        canvas.fill(rect({row % 2 == 0 ? 0 : -square, row * square, square, square}), kInk);
}

Size thumbnailSize(const Map& map) {
    const Point size = map.size + kThumbnailMargin * 2;
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

/// A light road in a dark edge: one or the other stands out on any ground.
void drawThumbnail(Canvas& canvas, const Map& map) {
    canvas.placed({kThumbnailMargin}, [&] {
        canvas.stroke(map.road, kInk, 7.2);
        canvas.stroke(map.road, kWhite, 4.4);
        canvas.placed(map.start, [&] {
            canvas.outlined(svg("M 0 -2.2 H 8 V -4.2 L 14.5 0 L 8 4.2 V 2.2 H 0 Z"), kStartRed, kInk, 0.9);
            drawStartLine(canvas, 2.4);
        });
    });
}

/// A surveyor's plan: grey, so that the editor's red trail and yellow preview show on it.
void drawReference(Canvas& canvas, const Map& map) {
    canvas.placed({canvas.box().centre() - map.size * 0.5}, [&] {
        canvas.stroke(map.road, kInk, 5.6);
        canvas.stroke(map.road, hex(0xAEB8CC), 4.2);
        canvas.stroke(map.road, kWhite, 0.6);
        canvas.placed(map.start, [&] {
            drawStartLine(canvas, 1.75);
            canvas.fill(polygon({{5, -2}, {10, 0}, {5, 2}}), kInk);
        });
    });
}

}  // namespace

void makeMaps(const Output& output) {
    for (const CircuitPlan& plan : circuitPlans()) {
        const Track track = layOut(plan);
        const Map thumbnail = mapOf(track, kThumbnailScale);
        writePicture(output, fmt::format("graphic/circuit/{}.png", plan.name), thumbnailSize(thumbnail),
                     [&](Canvas& canvas) { drawThumbnail(canvas, thumbnail); });
        writePicture(output, fmt::format("graphic/circuitMap/{}.png", plan.name), kReferenceSize,
                     [&](Canvas& canvas) { drawReference(canvas, mapOf(track, kReferenceScale)); });
    }
}

}  // namespace assets
