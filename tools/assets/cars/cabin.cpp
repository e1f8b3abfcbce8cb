/*
 * Draws the cabin on top of a car: the mirrors first, then one of four tops chosen by the design.
 * The tops share a few builders: bowed shapes a symmetrical panel, drawGlass tints a pane and
 * drawRoofPanel paints a panel with the car's livery. Each top works from back to front, laying
 * its shadow or well first and putting paint, driver or windscreen over it, so the order of calls
 * decides what hides what. Positions come from the car's Cabin, with x = 0 along the middle.
 */
#include <algorithm>

#include "assets/cars/car.hpp"

namespace assets {
namespace {

/// A panel across the car whose front and back edges bulge outward by `bow` and `sag`.
Path bowed(Point front, Point back, double bow, double sag) {
    // The sides curve towards a point 0.8 beyond the wider corner; with equal corners they bulge
    // by half of that, 0.4.
    const Point waist = {std::max(front.x, back.x) + 0.8, (front.y + back.y) / 2};
    return Path()
        .moveTo({-front.x, front.y})
        .curveTo({-front.x * 0.7, front.y - bow * 1.3}, {front.x * 0.7, front.y - bow * 1.3}, front)
        .quadTo(waist, back)
        .curveTo({back.x * 0.7, back.y + sag * 1.3}, {-back.x * 0.7, back.y + sag * 1.3}, {-back.x, back.y})
        .quadTo({-waist.x, waist.y}, {-front.x, front.y})
        .close();
}

/// Tinted glass with the sky in its top left.
void drawGlass(Canvas& canvas, const Car& car, const Path& pane) {
    const Box box = pane.bounds();
    const Colour sky = car.has(Kit::spikes) ? car.accent : hex(0x6DB8EE);
    canvas.outlined(pane,
                    Linear{{box.left, box.top},
                           {box.right() * 0.6, box.top + 30},
                           {{0, sky.lighter(0.2)}, {0.45, sky.darker(0.55)}, {1, sky.darker(0.82)}}},
                    kCarInk, 0.7);
    canvas.clipped(pane, [&] {
        // Each pair of streaks is 18 tall, so the lower one runs 2 past the pane and the clip
        // trims it. In a pane under 34 tall the two pairs overlap.
        for (const double y : {box.top, box.bottom() - 16}) {
            canvas.fill(polygon({{-3, y}, {3, y}, {-7, y + 18}, {-13, y + 18}}), kWhite.alpha(0.17));
            canvas.fill(polygon({{5, y}, {6.6, y}, {-3.4, y + 18}, {-5, y + 18}}), kWhite.alpha(0.14));
        }
    });
}

void drawRoofPanel(Canvas& canvas, const Car& car, const Path& roof) {
    const Box box = roof.bounds();
    // Drawn before the clip, so the outer half of the line stays as a rim.
    canvas.stroke(roof, kCarInk.alpha(0.8), 0.9);
    canvas.clipped(roof, [&] {
        // The same call as in drawBody, here cut to the roof, so the livery carries on over the
        // glass.
        drawLivery(canvas, car);
        canvas.fill(roof, Linear{{box.left, box.top},
                                 {box.right(), box.top + 0.7 * box.height},
                                 {{0, kWhite.alpha(0.42)},
                                  {0.5, kWhite.alpha(0.05)},
                                  {0.6, kCarInk.alpha(0)},
                                  {1, kCarInk.alpha(0.14)}}});
        // The dark stroke shifts up and left and so shades the lower right inside the clip; the
        // pale one after it shifts the other way and lights the upper left.
        canvas.blurred(1.5, [&] { canvas.stroke(roof.moved({-0.8, -0.8}), kCarInk.alpha(0.3), 1.6); });
        canvas.stroke(roof.moved({1.1, 1.1}),
                      linear({box.left, 0}, {box.right(), 0}, kWhite.alpha(0.6), kWhite.alpha(0)), 0.6);
    });
}

void drawShadowOf(Canvas& canvas, const Path& part) {
    canvas.soft(part.moved({1.2, 1.6}), kCarInk.alpha(0.4), 2);
}

void drawHardTop(Canvas& canvas, const Car& car) {
    const Cabin& cabin = car.cabin;
    const Point foot = {cabin.half, cabin.screen}, heel = {cabin.tailHalf, cabin.tail};
    const Point front = {cabin.half - 3.8, cabin.roofFront};
    // Never wider than the front: halves of 20 and 18 give 16.2 in front and 15.6 here.
    const Point back = {std::min(front.x, (cabin.half + cabin.tailHalf) / 2 - 3.4), cabin.roofBack};
    // A short rear window gets a flatter curve: 10 long gives 2, and from 15 on it stays at 3.
    const double sag = std::min(3.0, (cabin.tail - cabin.roofBack) / 5);
    const Path glasshouse = bowed(foot, heel, cabin.bow, sag);
    drawShadowOf(canvas, glasshouse);
    drawGlass(canvas, car, glasshouse);

    const double middle = (front.y + back.y) / 2 + 4;
    canvas.mirrored([&] {
        canvas.stroke(line({1.5, foot.y - cabin.bow + 1.6}, {10, foot.y - cabin.bow + 3.4}), kCarInk.alpha(0.7), 0.6);
        // The pillars overrun the glass and are clipped to it. The roof panel comes later and
        // covers their inner ends.
        canvas.clipped(glasshouse, [&] {
            canvas.stroke(line(foot, front), car.paint.darker(0.1), 1.7);
            canvas.stroke(line(back, heel), car.paint.darker(0.15), 2.8);
            // Just a roof longer than 22 has room for a pillar between two side windows.
            if (back.y - front.y > 22) canvas.stroke(line({front.x - 2, middle}, {30, middle}), kCarInk, 1.8);
        });
    });
    drawRoofPanel(canvas, car, bowed(front, back, cabin.bow * 0.55, sag * 0.5));
    // The last argument shrinks with a short roof: 16 long gives 7.5 instead of 8.
    drawRoundel(canvas, car, (front.y + back.y) / 2 - 0.5, std::min(8.0, (back.y - front.y) / 2 - 0.5));
}

void drawCanopy(Canvas& canvas, const Car& car) {
    const Cabin& cabin = car.cabin;
    const Path bubble = bowed({cabin.half, cabin.screen + 3}, {cabin.tailHalf, cabin.tail - 4}, cabin.bow + 2, 4);
    drawShadowOf(canvas, bubble);
    drawGlass(canvas, car, bubble);
    // Narrower than the bubble, so glass shows on both sides, while its back edge reaches about
    // half a point past the glass at the middle.
    const Path spine = bowed({cabin.half - 3.5, cabin.roofFront + 2}, {cabin.tailHalf - 1.5, cabin.tail - 3}, 3, 3.5);
    drawRoofPanel(canvas, car, spine);
    drawRoundel(canvas, car, cabin.roofFront + 8, 6);
}

void drawHelmet(Canvas& canvas, const Car& car, Point at) {
    // An accent with a low `g` gives way to white.
    const Colour shell = car.accent.g < 0.3 ? kWhite : car.accent;
    canvas.outlined(ellipse(at + Point{0, 1.5}, 5, 2.8), car.paint.darker(0.35), kCarInk, 0.4);
    canvas.outlined(circle(at, 3.6), radial(at - Point{1.2, 1.2}, 5.5, shell.lighter(0.6), shell.darker(0.25)), kCarInk,
                    0.4);
    canvas.stroke(arc(at, 2.7, 220, 320), hex(0x16335E), 1.5);
    canvas.stroke(line(at - Point{0, 0.8}, at + Point{0, 3}), car.paint, 1.2);
}

void drawOpenTop(Canvas& canvas, const Car& car) {
    const Cabin& cabin = car.cabin;
    const Colour leather = car.trim >= Trim::tuned ? hex(0xB52A32) : hex(0xC98B4E);
    const Path well =
        roundPolygon(bothSides({{cabin.half - 0.5, cabin.screen + 1}, {cabin.tailHalf - 0.5, cabin.tail}}), 6);
    canvas.outlined(well, hex(0x1A1D29), car.paint.darker(0.5), 0.9);

    // Two seats fill the width: a cabin half of 20 puts their centres at 9.6 either side. The
    // second value keeps the seats within 21 of the roof's front, however long the cabin is.
    const double seat = cabin.half / 2 - 0.4, back = std::min(cabin.roofBack, cabin.roofFront + 21);
    for (const double x : {-seat, seat}) {
        drawRaised(canvas, roundRect({x - seat + 1.8, back - 13, 2 * seat - 3.6, 13}, 2.5), leather.darker(0.2));
        drawRaised(canvas, roundRect({x - seat + 1.3, back - 3, 2 * seat - 2.6, 4.4}, 2), leather);
    }
    // The bench starts 4 behind the seats and is 6 deep, hence a limit on the space left.
    if (cabin.tail - back > 9) drawRaised(canvas, roundRect({-2 * seat + 2, back + 4, 4 * seat - 4, 6}, 2.5), leather);
    canvas.stroke(ellipse({-seat, cabin.roofFront + 3}, 3.8, 1.5), kChrome, 0.9);
    // The driver takes the left seat, behind the steering wheel, so neither is mirrored.
    drawHelmet(canvas, car, {-seat, back - 6.5});

    // The negative sag bends the back edge the same way as the front, making a curved strip of
    // glass. It is drawn after the seats and driver so that it lies over them.
    const Path screen =
        bowed({cabin.half, cabin.screen + 1}, {cabin.half - 1.5, cabin.roofFront + 1}, cabin.bow, -cabin.bow * 0.6);
    drawGlass(canvas, car, screen);
    canvas.stroke(screen, kChrome, 0.7);
    drawRoundel(canvas, car, cabin.screen - cabin.bow - 8.5, 6);
}

void drawCockpit(Canvas& canvas, const Car& car) {
    const Cabin& cabin = car.cabin;
    const Path cover = roundPolygon(bothSides({{5, cabin.tail - 2}, {5.5, cabin.tail + 10}, {1, cabin.tail + 32}}), 5);
    drawShadowOf(canvas, cover);
    drawRoofPanel(canvas, car, cover);
    canvas.mirrored([&] {
        if (car.has(Kit::formulaWings)) canvas.stroke(line({8.5, 49.5}, {car.halfAt(52) - 3, 52.5}), kCarInk, 2.2);
    });
    // A corner radius of half the width turns the ends into half circles. The well goes over the
    // front of the cover, which starts 2 inside it.
    const Path well = roundRect({-cabin.half, cabin.screen, 2 * cabin.half, cabin.tail - cabin.screen}, cabin.half);
    canvas.outlined(well, hex(0x12141D), car.paint.darker(0.5), 0.7);
    drawHelmet(canvas, car, {0, cabin.roofBack - 4.5});
    drawTube(canvas, arc({0, cabin.roofFront + 3}, cabin.half, 165, 375), hex(0x596070), 0.9);
    drawRoundel(canvas, car, cabin.screen - 8, 4.6);
}

void drawMirrors(Canvas& canvas, const Car& car) {
    const double y = car.cabin.screen + 4;
    const bool onBody = car.design.top == Top::cockpit || car.design.top == Top::canopy;
    // The mirror reaches 5.2 out from its root, so the second limit keeps its shape within half
    // the design's width: 48 wide gives a root of 18 and a tip at 23.2.
    const double root = onBody ? car.cabin.half + 2 : std::min(car.halfAt(y) - 1.5, car.design.size.width / 2.0 - 6);
    const Path mirror = svg("M 0 -1 Q 4 -2 5.2 1.2 L 5 2.2 L 0 1.2 Z").moved({root, y});
    const Colour colour = car.trim == Trim::stock ? car.paint : car.accent;
    // Flips the path and not the canvas, so that drawRaised lights both mirrors from the top left
    // and drops both shadows to the lower right.
    for (const double side : {-1, 1}) drawRaised(canvas, mirror.scaled(side, 1), colour);
}

}  // namespace

void drawCabin(Canvas& canvas, const Car& car) {
    // First, so that the top covers the roots of the mirrors where they meet.
    drawMirrors(canvas, car);
    switch (car.design.top) {
        case Top::roof: drawHardTop(canvas, car); break;
        case Top::open: drawOpenTop(canvas, car); break;
        case Top::canopy: drawCanopy(canvas, car); break;
        case Top::cockpit: drawCockpit(canvas, car); break;
    }
}

}  // namespace assets
