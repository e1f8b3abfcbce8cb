/*
 * Draws a mountain range and two clouds and hands them to writePicture. Ragged lines form each
 * peak's outline, ridge and snow edge, and clipping to these lets broad fills do the colouring. Y
 * grows downwards. One Dice runs through the whole range, so a draw added to one shape changes the
 * shapes after it.
 */
#include "assets/dice.hpp"
#include "assets/interface/style.hpp"
#include "assets/prototypes/prototypes.hpp"

namespace assets {
namespace {

constexpr Size kRangeSize{1100, 330};
constexpr double kFoot = kRangeSize.height;
constexpr Tone kFarRock{hex(0x93B2F2), hex(0x7391E3)};
constexpr Tone kNearRock{hex(0x7489D1), hex(0x44529F)};
constexpr Tone kSnow{kWhite, hex(0xC2D3FA)};

/// A ragged way from one point to another. It strays by up to `stray` on each axis.
std::vector<Point> ragged(Dice& dice, Point from, Point to, int steps, Point stray) {
    // Both ends are exact, so that lines sharing a point meet. The points between alternate sides:
    // with a stray of 9, the first lies 1.8 to 9 short of the straight line, the second as far
    // beyond.
    std::vector<Point> points{from};
    for (int i = 1; i < steps; ++i) {
        const double side = i % 2 == 0 ? 1 : -1;
        points.push_back(from + (to - from) * (1.0 * i / steps) + stray * (side * dice.between(0.2, 1)));
    }
    points.push_back(to);
    return points;
}

Path through(Path path, const std::vector<Point>& points) {
    for (const Point point : points) path.lineTo(point);
    return path;
}

void peak(Canvas& canvas, Dice& dice, Point top, double halfWidth, Tone rock) {
    const Point left{top.x - halfWidth, kFoot}, right{top.x + halfWidth, kFoot};
    const Path leftSlope = polyline(ragged(dice, left, top, 9, {0, 9}));
    const Path outline = through(leftSlope, ragged(dice, top, right, 9, {0, 9})).close();
    const Path ridge = polyline(ragged(dice, top, {top.x + halfWidth * 0.15, kFoot}, 8, {20, 0}));
    const Path shade = through(ridge, {right, {right.x, top.y}}).close();

    // Three tenths of the way down: a top at 8 has its snow line at 8 + 322 * 0.3 = 104.6.
    const double snowLine = top.y + (kFoot - top.y) * 0.3;
    const Path snowEdge = polyline(ragged(dice, {left.x, snowLine}, {right.x, snowLine}, 30, {5, 15}));
    const Path cap = through(snowEdge, {{right.x, 0}, {left.x, 0}}).close();
    const auto paintFaces = [&](Tone tone) {
        canvas.fill(rect(canvas.box()), tone.lit);
        canvas.fill(shade, tone.shaded);
    };
    canvas.clipped(outline, [&] {
        paintFaces(rock);
        // The cap is wider than the mountain, so it is clipped inside the outline. Both passes
        // share one ridge, which keeps the shade in line.
        canvas.clipped(cap, [&] { paintFaces(kSnow); });
    });
}

/// A wooded rise that sinks to the ground at both ends.
void foothill(Canvas& canvas, Dice& dice, double middle, double halfWidth, double height, Colour colour) {
    // A cosine hump: for a height of 135, y is 195 in the middle, 262.5 halfway out and 330 at
    // either end.
    const auto groundAt = [&](double share) { return kFoot - height * (1 + polar(1, 180 * share).x) / 2; };
    Path hill;
    for (int step = -24; step <= 24; ++step) hill.lineTo({middle + halfWidth * step / 24, groundAt(step / 24.0)});
    canvas.fill(hill.close(), colour);
    for (int i = 0; i < halfWidth / 9; ++i) {
        const double share = dice.between(-0.7, 0.7);
        const Point at{middle + halfWidth * share, std::min(kFoot, groundAt(share) + dice.between(2, 26))};
        canvas.fill(polygon({at + Point{-4.5, 0}, at + Point{0, -15}, at + Point{4.5, 0}}), colour.darker(0.25));
    }
}

void drawRange(Canvas& canvas) {
    // Later shapes cover earlier ones, so this runs from the far rocks to the nearest hill.
    Dice dice(7);
    peak(canvas, dice, {290, 92}, 280, kFarRock);
    peak(canvas, dice, {830, 110}, 260, kFarRock);
    peak(canvas, dice, {660, 70}, 290, kNearRock);
    peak(canvas, dice, {480, 8}, 330, kNearRock);
    foothill(canvas, dice, 760, 340, 135, hex(0x3F9A86));
    foothill(canvas, dice, 300, 300, 126, hex(0x3F9A86));
    foothill(canvas, dice, 530, 330, 70, hex(0x58B56E));
}

struct Puff {
    double x, radius;
};

/// Puffs that stand on one flat base.
Drawing cloud(std::vector<Puff> puffs) {
    return [puffs = std::move(puffs)](Canvas& canvas) {
        // Needs a first and a last puff, in order of x, to span the strip. Each of those two needs
        // a radius of 10 or more to hide the strip's corners.
        const double base = canvas.box().bottom() - 2;
        Path shape = rect({puffs.front().x, base - 20, puffs.back().x - puffs.front().x, 20});
        for (const auto [x, radius] : puffs) shape += circle({x, base - radius}, radius);
        canvas.fill(shape, hex(0xD3E4FF));
        canvas.clipped(shape, [&] {
            for (const auto [x, radius] : puffs) canvas.fill(circle({x - 4, base - radius - 10}, radius), kWhite);
        });
    };
}

}  // namespace

void makeSkyline(const Output& output) {
    writePicture(output, "graphic/road/mountain.png", kRangeSize, drawRange);
    writePicture(output, "graphic/road/nuvem1.png", {240, 96},
                 cloud({{22, 19}, {62, 32}, {116, 46}, {172, 33}, {216, 20}}));
    writePicture(output, "graphic/road/nuvem2.png", {180, 68},
                 cloud({{18, 15}, {56, 32}, {102, 26}, {136, 20}, {164, 13}}));
}

}  // namespace assets
