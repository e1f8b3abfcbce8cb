/*
 * Draws a car's underpinnings and its painted shell, with x = 0 along the middle and y growing
 * from nose to tail. drawChassis does the front wing, wheels and exhausts; drawBody does the shell
 * and its lamps. Wheels, exhausts and headlamps are worked out for the right side only and
 * repeated by Canvas::mirrored in the caller. Livery, seams, shading and ends share the clip that
 * drawBody sets, so their strokes may overrun the outline and rely on that clip to trim them.
 */
#include <algorithm>

#include "assets/cars/car.hpp"

namespace assets {
namespace {

constexpr Colour kLampGlass = hex(0xF4FBFF);
constexpr Colour kTailRed = hex(0xFF2A2A);

void drawTyre(Canvas& canvas, Box box) {
    const Path tyre = roundRect(box, 2.6);
    canvas.outlined(tyre,
                    Linear{{0, box.top},
                           {0, box.bottom()},
                           {{0, hex(0x14161D)}, {0.3, hex(0x6A7284)}, {0.55, hex(0x22252E)}, {1, hex(0x0E1016)}}},
                    kCarInk, 0.5);
    // Shares of the width keep the grooves in place on the smaller front tyre: a box at 10 that is
    // 6 wide gets them at 11.8, 13 and 14.2.
    for (const double share : {0.3, 0.5, 0.7}) {
        const double x = box.left + share * box.width;
        canvas.stroke(line({x, box.top + 1}, {x, box.bottom() - 1}), kCarInk.alpha(0.6), 0.5);
    }
}

void drawWheels(Canvas& canvas, const Car& car) {
    const Wheels& wheels = car.design.wheels;
    for (const double y : {wheels.front, wheels.rear}) {
        // The exact comparison holds because y is copied from the same field. If both axles had
        // one y, both would get the smaller size.
        const double scale = y == wheels.front ? 0.88 : 1;
        const double width = wheels.width * scale, length = wheels.length * scale;
        // Covered wheels may show at most 2.2 beyond the body: with a half width of 20 there, an
        // outside of 25 becomes 22.2. Wishbones keep the full track.
        const double outside = std::min(wheels.outside, car.has(Kit::wishbones) ? wheels.outside : car.halfAt(y) + 2.2);
        // Goes before the tyre, which then covers the outer joint.
        if (car.has(Kit::wishbones)) {
            drawTube(canvas, polyline({{3, y - 5}, {outside - width, y}, {3, y + 7}}), hex(0x8791A5), 1.2);
        }
        drawTyre(canvas, {outside - width, y - length / 2, width, length});
        canvas.stroke(line({outside - 0.5, y - length / 5}, {outside - 0.5, y + length / 5}),
                      car.trim >= Trim::tuned ? hex(0xFFC933) : kChrome, 0.8);
    }
}

void drawFrontWing(Canvas& canvas, const Car& car) {
    const double half = car.design.wheels.outside - 3;
    canvas.outlined(polygon(bothSides({{9, 50}, {22, 48}, {22, 76}, {12, 82}})), kCarbon, kCarInk, 0.5);
    drawRaised(canvas, polygon(bothSides({{4, 4}, {half, 8}, {half, 16}, {4, 12}})), kCarbon);
    drawRaised(canvas, polygon(bothSides({{4, 3}, {half, 7}, {half, 11}, {4, 8}})), car.paint);
    // bothSides already gave the wing its left half; this tube has only a right one, so it needs
    // mirroring.
    canvas.mirrored([&] { drawTube(canvas, line({half, 6}, {half, 16}), car.accent, 1.4); });
}

/// Rounds the flat paint into a shell: shade where it falls away from the light, a gleam where it faces it.
void drawShading(Canvas& canvas, const Car& car) {
    const Box box = car.body.bounds();
    canvas.fill(
        car.body,
        Linear{{box.left, 40},
               {box.right(), 56},
               {{0, kWhite.alpha(0.2)}, {0.45, kWhite.alpha(0)}, {0.5, kCarInk.alpha(0)}, {1, kCarInk.alpha(0.22)}}});
    const double depth = car.has(Kit::spikes) ? 0.15 : 0.5;
    // Moved up and left, the stroke falls mostly outside the clip on those sides and inside it on
    // the lower right, which is where the shade gathers.
    canvas.blurred(2.5, [&] { canvas.stroke(car.body.moved({-0.9, -0.9}), kCarInk.alpha(depth), 4); });

    const Path shoulder =
        car.body.moved({0, -box.centre().y}).scaled(1 - 6 / box.width, 1 - 6 / box.height).moved({0, box.centre().y});
    canvas.stroke(shoulder, linear({box.left, 30}, {box.right() * 0.8, 56}, kWhite.alpha(0.7), kWhite.alpha(0.03)),
                  0.8);
    // Open wheels have no arches to catch the light, so the gleams below are for covered ones.
    if (car.has(Kit::wishbones)) return;
    canvas.blurred(2, [&] {
        for (const double y : {car.design.wheels.front, car.design.wheels.rear}) {
            canvas.fill(ellipse({5 - car.halfAt(y), y - 1}, 1.6, 9), kWhite.alpha(0.5));
            canvas.fill(ellipse({car.halfAt(y) - 6, y - 1}, 1.4, 8), kWhite.alpha(0.22));
        }
    });
}

/// The gap between two panels, and the lit edge beyond it.
void drawSeam(Canvas& canvas, const Path& path) {
    // The light line goes first and a little down and right, so the dark gap drawn over it leaves
    // just a lit rim.
    canvas.stroke(path.moved({0.45, 0.45}), kWhite.alpha(0.28), 0.45);
    canvas.stroke(path, kCarInk.alpha(0.5), 0.5);
}

void drawPanels(Canvas& canvas, const Car& car) {
    const Cabin& cabin = car.cabin;
    // The bonnet starts inside the lamps but keeps some width: a lamp at x = 15 gives 9.5, one at
    // 7 gives 3 instead of 1.5.
    const double front = std::max(3.0, car.design.lampAt.x - 5.5), back = cabin.half - 2;
    const Path bonnet =
        roundPolygon(bothSides({{front, car.nose() + 5}, {back, cabin.screen - 6}, {back, cabin.screen + 4}}), 5);
    if (!car.has(Kit::wishbones)) {
        canvas.fill(bonnet, linear({-back, car.nose()}, {back, cabin.screen}, kWhite.alpha(0.24), kWhite.alpha(0)));
        drawSeam(canvas, bonnet);
    }
    // The lid is 2 shorter than the space behind the cabin, so this limit keeps it over 10 long.
    if (car.tail() - cabin.tail > 12 && !car.has(Kit::bed) && car.design.top != Top::cockpit) {
        const double half = std::max(cabin.tailHalf - 2, 11.0);
        drawSeam(canvas, roundPolygon(bothSides({{half, cabin.tail - 3}, {half - 1, car.tail() - 5}}), 4));
    }
    if (car.design.top == Top::cockpit) return;
    // These run 30 to either side and leave it to the body clip to end them at the edge.
    for (const double y : {cabin.screen + 1, (cabin.roofFront + cabin.roofBack) / 2 + 5}) {
        drawSeam(canvas, line({-30, y}, {30, y}));
    }
}

void drawBulb(Canvas& canvas, Point at, double radius) {
    canvas.outlined(circle(at, radius), kChrome, kCarInk.alpha(0.8), 0.5);
    canvas.fill(circle(at, radius * 0.78), radial(at - Point{0.5, 0.8}, radius, kWhite, hex(0xFFE58A)));
}

void drawHeadlamp(Canvas& canvas, const Car& car) {
    const Point at = car.design.lampAt;
    // Takes a shape drawn about the origin and moves it to the lamp. The fills beside it in the
    // switch use picture coordinates, so they add `at` themselves.
    const auto lens = [&](const Path& shape) {
        const Colour glass = car.has(Kit::spikes) ? hex(0x7DFFF0) : kLampGlass;
        canvas.outlined(shape.moved(at), vertical(at.y - 3, at.y + 6, glass, glass.mix(hex(0x6FB4F0), 0.7)),
                        kCarInk.alpha(0.85), 0.6);
    };
    switch (car.design.lamps) {
        case Lamps::none: break;
        case Lamps::round: drawBulb(canvas, at, 3.5); break;
        case Lamps::twin:
            drawBulb(canvas, at + Point{-2.3, -0.4}, 2.2);
            drawBulb(canvas, at + Point{2.5, 0.4}, 2.2);
            break;
        case Lamps::square:
            lens(roundRect({-4.5, -2, 9, 4}, 1));
            canvas.fill(roundRect({at.x + 2.3, at.y - 2, 2.2, 4}, 0.8), hex(0xFFAA22));
            break;
        case Lamps::slant:
            lens(svg("M -4.5 -4 Q 3 -3.5 4.5 5.5 Q -2 1.5 -4.5 -4 Z"));
            canvas.fill(circle(at + Point{0.6, -0.4}, 1.2), kWhite);
            break;
        // The lens reaches 1 ahead of its panel, as if raised at the front edge.
        case Lamps::popUp:
            drawSeam(canvas, roundRect({at.x - 4, at.y - 3, 8, 8}, 1));
            lens(roundRect({-4, -4, 8, 2.6}, 0.8));
            break;
        case Lamps::stack:
            canvas.fill(roundRect({at.x - 2.6, at.y - 5.5, 5.2, 12.5}, 2.6), kCarInk);
            for (const double y : {-3.0, 0.5, 4.0}) canvas.fill(circle(at + Point{0, y}, 1.45), kLampGlass);
            break;
    }
}

/// The grille and the tail lamps are stretches of the body's own edge, so they suit any outline.
void drawEnds(Canvas& canvas, const Car& car) {
    const double grille = std::max(2.0, car.design.lampAt.x - 6.5);
    // Half of the 4 wide stroke lies outside the body clip, so a band 2 deep remains along the
    // nose.
    canvas.clipped(rect({-grille, 0, 2 * grille, car.nose() + 4}), [&] { canvas.stroke(car.body, kCarbon, 4); });

    // Sampled ahead of the tail because halfAt leaves out the end of a stretch, and would give 0
    // at the last point of a hull that ends there.
    const double half = car.halfAt(car.tail() - 8);
    canvas.mirrored([&] {
        // With a half width of 20, each lamp spans x from 8 to 18.4. The three strokes narrow, so
        // the body clip leaves nested bands 3.2, 2.5 and 1.3 deep.
        canvas.clipped(rect({half * 0.4, car.tail() - 6, half * 0.52, 20}), [&] {
            canvas.stroke(car.body, hex(0x3A0610), 6.4);
            canvas.stroke(car.body, kTailRed, 5);
            canvas.stroke(car.body, kTailRed.lighter(0.35), 2.6);
        });
    });
}

}  // namespace

void drawChassis(Canvas& canvas, const Car& car) {
    if (car.has(Kit::formulaWings)) drawFrontWing(canvas, car);
    canvas.mirrored([&] {
        drawWheels(canvas, car);
        // Relies on the order of Trim: trims below tuned get no exhaust. The return leaves this
        // lambda only.
        if (car.trim < Trim::tuned) return;
        const double exhaust = std::min(8.0, car.design.hull.back().x - 1);
        drawTube(canvas, line({exhaust, car.tail() - 4}, {exhaust, car.tail() + 0.6}), kChrome, 2);
    });
}

void drawBody(Canvas& canvas, const Car& car) {
    // Stays outside the clip, so the outer 0.85 of the line survives as the car's outline.
    canvas.stroke(car.body, car.paint.darker(0.88), 1.7);
    canvas.clipped(car.body, [&] {
        drawLivery(canvas, car);
        drawPanels(canvas, car);
        drawShading(canvas, car);
        drawEnds(canvas, car);
    });
    // Also unclipped, so a lamp can overhang the body's edge.
    canvas.mirrored([&] { drawHeadlamp(canvas, car); });
}

}  // namespace assets
