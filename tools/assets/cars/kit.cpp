/*
 * Draws the parts that a model carries on top of its body, and the extras that its trim adds.
 * drawKit() is the way in: it puts vents on the bonnet of some tuned cars, then draws the design's
 * parts in their listed order, so that a later part covers an earlier one, and lays the wing over
 * them all. Many parts take their place from the cabin, the body's ends or the axles and so fit
 * any model that has those measures. Others, such as the engine, the bull bar and the spikes, use
 * fixed points that suit only the hulls they were measured on.
 */
#include <algorithm>

#include "assets/cars/car.hpp"

namespace assets {
namespace {

/// A box about the car's middle line.
Box across(double half, double top, double bottom) {
    // `bottom` is a y, not a height, while Box wants a width and a height: across(8, 17, 42)
    // starts at x = -8 and is 16 wide and 25 high.
    return {-half, top, 2 * half, bottom - top};
}

/// Pressed lines along a panel, `gap` apart.
void drawGrooves(Canvas& canvas, Box box, double gap) {
    // Both edges get a groove when the gap divides the width: the ribs' box from -9 to 9 with a
    // gap of 6 gives lines at -9, -3, 3 and 9. The gap must be above zero, or the loop never ends.
    for (double x = box.left; x <= box.right(); x += gap) {
        canvas.stroke(line({x, box.top}, {x, box.bottom()}), kCarInk.alpha(0.3), 0.9);
        // The pale line just right of the dark one reads as the lit edge of the groove.
        canvas.stroke(line({x + 0.8, box.top}, {x + 0.8, box.bottom()}), kWhite.alpha(0.25), 0.6);
    }
}

void drawBed(Canvas& canvas, const Car& car) {
    const Box bed = across(19, car.cabin.tail + 4, car.tail() - 4.5);
    const Path floor = roundRect(bed, 2);
    canvas.outlined(floor, hex(0x3D4354), car.paint.darker(0.55), 0.8);
    drawGrooves(canvas, bed.inset(3), 4);
    // Moving the outline down and right brings its top and left edges inside the floor, and the
    // clip cuts off the rest. The blurred line that is left makes the bed look sunken. It has to
    // come before the load, which would otherwise be shaded too.
    canvas.clipped(floor, [&] {
        canvas.blurred(2, [&] { canvas.stroke(floor.moved({2, 2}), kCarInk.alpha(0.7), 4); });
    });
    // Tuned and race versions carry a roll bar in place of the crates. The test relies on the
    // order of the values in Trim.
    if (car.trim >= Trim::tuned) {
        drawTube(canvas, polyline({{-18, bed.top + 18}, {-16, bed.top + 3}, {16, bed.top + 3}, {18, bed.top + 18}}),
                 kChrome, 2);
        return;
    }
    for (const Box crate : {Box{-15, bed.top + 4, 15, 15}, Box{3, bed.top + 16, 12, 12}}) {
        drawRaised(canvas, roundRect(crate, 1), hex(0xC9964F));
        drawGrooves(canvas, crate.inset(2.5), 3.3);
    }
}

// The tyre hangs 7.5 past the tail, so the hull must end well short of the picture's edge. With
// Sandflea's tail at 89, it reaches 96.5 of 98.
void drawSpare(Canvas& canvas, const Car& car) {
    const Box tyre = across(10, car.tail() - 1, car.tail() + 7.5);
    drawRaised(canvas, roundRect(tyre, 3), hex(0x30343F));
    canvas.fill(roundRect({-6, tyre.bottom() - 3, 12, 2.4}, 1), car.accent);
    for (const double y : {2.0, 4.0}) canvas.stroke(line({-8.5, tyre.top + y}, {8.5, tyre.top + y}), kCarInk, 0.5);
}

// Fixed points, made for a nose at about y = 6, where the hulls of Tundrel and Ox both begin.
void drawBullBar(Canvas& canvas) {
    drawTube(canvas, svg("M -19 7 Q -18 2.5 -12 2.5 H 12 Q 18 2.5 19 7 M -7 3 V 7 M 7 3 V 7"), kChrome, 1.8);
}

void drawFin(Canvas& canvas, const Car& car) {
    drawRaised(canvas, polygon(bothSides({{0.3, car.cabin.tail + 1}, {1.1, car.tail() - 5}})), car.accent);
}

// Strokes the whole outline of the body but lets it show only in a strip at each end, so the
// chrome follows the curve of any hull. A half width of 30 spans the widest pictures, which are 60
// across.
void drawBumpers(Canvas& canvas, const Car& car) {
    for (const Box end : {across(30, 0, car.nose() + 2.5), across(30, car.tail() - 1.5, car.tail() + 2)}) {
        canvas.clipped(rect(end), [&] { drawTube(canvas, car.body, kChrome, 1.5); });
    }
}

// A hoop behind the seats with one diagonal brace, from the left end of the crossbar to the right
// foot.
void drawCage(Canvas& canvas, const Car& car) {
    const double half = car.cabin.tailHalf - 1, y = car.cabin.tail;
    drawTube(canvas,
             polyline({{-half + 4, y + 13}, {-half, y}, {half, y}, {half - 4, y + 13}}) +
                 line({-half, y}, {half - 4, y + 13}),
             hex(0x9AA5B8), 1.6);
}

void drawEngine(Canvas& canvas) {
    drawRaised(canvas, roundRect(across(8, 17, 42), 2), hex(0x4A5163));
    for (const double side : {-1, 1}) {
        // Each pipe reaches 1 further out than the one before it: the ends lie at x = 13, 14, 15
        // and 16.
        for (int i = 0; i < 4; ++i)
            drawTube(canvas, line({7 * side, 22 + 5.0 * i}, {(13.0 + i) * side, 27 + 5.0 * i}), kChrome, 1.4);
        // Drawn after the pipes to hide their inner ends, which start at x = 7 under a cover that
        // spans 4 to 8. The box is given by its left edge, so the side moves only its centre.
        drawRaised(canvas, roundRect({side * 6 - 2, 19, 4, 21}, 1.5), kChrome);
    }
    for (const double y : {23.5, 29.5, 35.5}) canvas.outlined(circle({0, y}, 1.6), hex(0xC01822), kChrome, 0.9);
}

void drawEngineGlass(Canvas& canvas, const Car& car) {
    const double top = car.cabin.tail + 4;
    canvas.outlined(roundPolygon(bothSides({{10.5, top}, {7.5, top + 23}}), 3),
                    linear({-10, top}, {10, top + 23}, hex(0x3B6592), hex(0x101A30)), kCarInk, 0.6);
    for (const double x : {-5.6, 2.2}) drawRaised(canvas, roundRect({x, top + 4, 3.4, 15}, 1), hex(0xE0313A));
    for (int i = 0; i < 4; ++i) canvas.stroke(line({-2, top + 6 + 3.6 * i}, {2, top + 6 + 3.6 * i}), kChrome, 1.2);
}

void drawLouvres(Canvas& canvas, const Car& car) {
    for (int i = 0; i < 4; ++i) {
        // The gaps shrink with the deck behind the cabin. If Kestra's tail is at 102, its deck is
        // 16 long and the step 2.2, so louvres land at 91 and 93.2, and the third, at 95.4, is
        // past the limit of 95.
        const double y = car.cabin.tail + 5 + 3.3 * i * (car.tail() - car.cabin.tail) / 24;
        if (y > car.tail() - 7) break;
        drawRaised(canvas, roundRect(across(10.5 - 0.6 * i, y, y + 1.6), 0.8), kCarbon);
    }
}

void drawIntakes(Canvas& canvas, const Car& car) {
    // Sits 13 ahead of the rear axle and 3 in from the flank, so it follows the width of the body
    // there.
    const double y = car.design.wheels.rear - 13, x = car.halfAt(y) - 3;
    canvas.mirrored([&] {
        canvas.outlined(roundPolygon({{x - 5, y - 10}, {x, y + 2}, {x - 5.5, y + 5}}, 1.2), kCarInk, kWhite.alpha(0.25),
                        0.4);
    });
}

void drawLightPod(Canvas& canvas, const Car& car) {
    drawRaised(canvas, roundRect(across(10.5, car.nose() - 1, car.nose() + 5), 2.5), kCarbon);
    for (const double x : {-7.5, -2.5, 2.5, 7.5}) {
        const Point at = {x, car.nose() + 1.8};
        canvas.fill(circle(at, 2.1), radial(at, 2.1, kWhite, hex(0xFFD23F)));
    }
}

void drawRails(Canvas& canvas, const Car& car) {
    const double x = car.cabin.half - 6.5, top = car.cabin.roofFront + 4, bottom = car.cabin.roofBack - 3;
    drawTube(canvas,
             line({-x, top}, {-x, bottom}) + line({x, top}, {x, bottom}) + line({-x, top + 5}, {x, top + 5}) +
                 line({-x, bottom - 5}, {x, bottom - 5}),
             hex(0x8791A5), 1.3);
}

void drawScoop(Canvas& canvas, const Car& car) {
    // Both ends scale with the length of the bonnet, from 36% to 66% of the way to the
    // windscreen's foot: 12.6 to 23.1 on Ox, whose screen is at 35.
    const double top = car.cabin.screen * 0.36;
    drawRaised(canvas, roundPolygon(bothSides({{5.5, top}, {4.2, top + car.cabin.screen * 0.3}}), 2), car.paint);
    canvas.fill(roundRect(across(4.4, top + 0.6, top + 3), 1), kCarInk);
}

void drawSidePipes(Canvas& canvas, const Car& car) {
    const double end = car.design.wheels.rear - 15, start = end - 22;
    // Takes the wider of two places along the pipe, so that a straight run clears a body that
    // narrows or swells between them.
    const double x = std::max(car.halfAt(start), car.halfAt(end - 5)) + 0.8;
    for (const double side : {-1, 1}) {
        drawTube(canvas, polyline({{car.halfAt(start - 4) * side, start - 4}, {x * side, start}, {x * side, end}}),
                 kChrome, 2);
    }
}

void drawSpikes(Canvas& canvas, const Car& car) {
    for (const double side : {-1, 1}) {
        // These points are fitted to the rival's hull. Scaling x by -1 gives the left side.
        drawRaised(canvas, polygon({{19, 78}, {29, 102}, {28, 114.5}, {16, 100}}).scaled(side, 1), car.accent);
        drawRaised(canvas, polygon({{20, 48}, {28.5, 62}, {22, 61}}).scaled(side, 1), car.accent);
    }
    canvas.soft(ellipse({0, 108}, 7, 4), hex(0x7DFFF0), 2);
    for (const double x : {-4, 4}) canvas.outlined(circle({x, 105}, 2), kWhite, kCarInk, 1);
}

void drawSunroof(Canvas& canvas, const Car& car) {
    const Box box = across(8.5, car.cabin.roofFront + 2.5, car.cabin.roofFront + 11.5);
    canvas.outlined(roundRect(box, 2), lit(box, hex(0x24507F)), kCarInk, 0.5);
}

void drawSurfboard(Canvas& canvas, const Car& car) {
    const Point middle = {2, (car.cabin.roofFront + car.cabin.roofBack) / 2};
    drawRaised(canvas, svg("M 0 -30 C 8 -18 7 16 3 28 H -3 C -7 16 -8 -18 0 -30 Z").moved(middle), hex(0xFFD75E));
    canvas.stroke(line(middle - Point{0, 27}, middle + Point{0, 27}), hex(0xFF5A3C), 1.6);
}

/// A rear wing; `chord` is its depth from front to back.
void drawWing(Canvas& canvas, const Car& car, double chord) {
    // It stops short of the tail lamps, except on a formula car, where it hangs out behind.
    const double back = car.tail() + (car.has(Kit::formulaWings) ? 4 : -4.5);
    // The wing is as wide as the body 10 ahead of its back edge, within limits: a half width of 26
    // is cut to 24 and ends as 23.5. A formula car's tail is too narrow to measure from, so its
    // wing has a fixed size.
    const double half = car.has(Kit::formulaWings) ? 17 : std::clamp(car.halfAt(back - 10), 14.0, 24.0) - 0.5;
    const Path blade = roundPolygon(
        bothSides({{half * 0.5, back - chord + 0.2}, {half, back - chord - 0.8}, {half, back - 1}, {half * 0.5, back}}),
        3);
    const Colour colour = car.trim == Trim::stock ? car.paint : car.trim == Trim::tuned ? hex(0x4A5163) : car.accent;
    // Clipped to the body, so that no shadow falls on the empty picture beside or behind the car.
    canvas.clipped(car.body, [&] { canvas.soft(blade.moved({1, 2}), kCarInk.alpha(0.4), 2); });
    drawRaised(canvas, blade, colour);
    canvas.stroke(line({1 - half, back - 2.2}, {half - 1, back - 2.2}), colour.darker(0.45), 0.5);
    for (const double x : {-half, half}) {
        drawTube(canvas, line({x, back - chord - 1.2}, {x, back}), car.trim == Trim::race ? car.paint : car.accent,
                 1.2);
    }
}

void drawVents(Canvas& canvas, const Car& car) {
    const double top = car.cabin.screen * 0.52;
    canvas.mirrored([&] {
        for (int i = 0; i < 3; ++i) {
            const Path slot = line({2.2, top + 2.6 * i + 0.8}, {6, top + 2.6 * i});
            canvas.stroke(slot.moved({0, 0.6}), kChrome.alpha(0.7), 1.1);
            canvas.stroke(slot, kCarInk, 1.1);
        }
    });
}

void drawPiece(Canvas& canvas, const Car& car, Kit kit) {
    const Cabin& cabin = car.cabin;
    // The racing number takes the roof.
    const bool roofFree = car.trim != Trim::race;
    // There is no default, so a compiler that checks switches over enums can point out a new Kit
    // value that is not handled here.
    switch (kit) {
        case Kit::bed: return drawBed(canvas, car);
        case Kit::bullBar: return drawBullBar(canvas);
        case Kit::bumpers: return drawBumpers(canvas, car);
        case Kit::cage: return drawCage(canvas, car);
        case Kit::engine: return drawEngine(canvas);
        case Kit::engineGlass: return drawEngineGlass(canvas, car);
        case Kit::fin: return drawFin(canvas, car);
        case Kit::intakes: return drawIntakes(canvas, car);
        case Kit::lightPod: return drawLightPod(canvas, car);
        case Kit::louvres: return drawLouvres(canvas, car);
        case Kit::rails: return drawRails(canvas, car);
        case Kit::scoop: return drawScoop(canvas, car);
        case Kit::sidePipes: return drawSidePipes(canvas, car);
        case Kit::spare: return drawSpare(canvas, car);
        case Kit::spikes: return drawSpikes(canvas, car);
        case Kit::ribs:
            if (roofFree) drawGrooves(canvas, across(9, cabin.roofFront + 6, cabin.roofBack - 5), 6);
            return;
        case Kit::sunroof:
            if (roofFree) drawSunroof(canvas, car);
            return;
        case Kit::surfboard:
            if (roofFree) drawSurfboard(canvas, car);
            return;
        case Kit::wing:          // goes on last
        case Kit::formulaWings:  // these two lie under the body
        case Kit::wishbones: return;
    }
}

}  // namespace

void drawKit(Canvas& canvas, const Car& car) {
    const bool plainBonnet = !car.has(Kit::scoop) && !car.has(Kit::wishbones) && !car.has(Kit::spikes);
    // Vents need a bonnet that nothing else covers and that is long enough: with the windscreen at
    // 21 and 22, Tiko and Parcel go without.
    if (car.trim == Trim::tuned && plainBonnet && car.cabin.screen > 25) drawVents(canvas, car);
    for (const Kit kit : car.design.kit) drawPiece(canvas, car, kit);
    // Tuned and race versions gain a wing even if the design has none, but a shallower one, 5.5
    // deep instead of 7.5. The rival's spikes take its place.
    if (car.has(Kit::wing) || (car.trim >= Trim::tuned && !car.has(Kit::spikes))) {
        drawWing(canvas, car, car.has(Kit::wing) ? 7.5 : 5.5);
    }
}

}  // namespace assets
