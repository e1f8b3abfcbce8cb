/*
 * Draws two sheets of cars seen from behind: the traffic, from a table of measures, and the racer,
 * whose shape is written out. A traffic car is built from far to near: shadow, slices of its
 * length, near wheels and then the tail. What comes later covers what came before, so the order of
 * calls gives the depth. Heights in the table are positive, while the drawing uses negative y for
 * up.
 */
#include <array>

#include "assets/interface/style.hpp"
#include "assets/prototypes/prototypes.hpp"

// Cars seen from behind, with the origin on the road between their rear wheels.
namespace assets {
namespace {

constexpr Tone kTyre{hex(0x3C4252), hex(0x0D1019)};
constexpr Tone kGlass{hex(0x8CCBF2), hex(0x14284D)};
constexpr Tone kLamp{hex(0xFF8A70), hex(0xD10F1C)};

// Measures are in points from the car's own origin, and `feet` is in points of the sheet.
struct Model {
    Tone paint;
    double half;   ///< Half the body's width.
    double waist;  ///< The heights of the window's lower edge and of the roof.
    double roof;
    double roofHalf;
    bool wing;
    double flank;  ///< How much of its side shows in a turn.
    /// Where its straight, left and right views stand on the sheet.
    std::array<Point, 3> feet;
};

constexpr Model kModels[] = {
    {kSteelTone, 44, 52, 88, 39, false, 16, {{{58.5, 96}, {187, 96}, {312, 96}}}},
    {kBlueTone, 43, 38, 61, 29, false, 13, {{{61, 201}, {188, 201}, {323, 201}}}},
    {kGoldTone, 37, 36, 60, 28, false, 12, {{{63.5, 303}, {186.5, 303}, {321.5, 303}}}},
    {kRedTone, 40, 39, 63, 23, true, 8, {{{64.5, 409}, {195.5, 409}, {318.5, 409}}}},
};

// For the first model the body is 88 wide, its lower edge is at y = -10 and its upper edge at -52,
// with shoulders cut 5 inwards before the corners are rounded.
Path body(const Model& model) {
    const double half = model.half;
    return roundPolygon({{-half, -10},
                         {-half, 10 - model.waist},
                         {5 - half, -model.waist},
                         {half - 5, -model.waist},
                         {half, 10 - model.waist},
                         {half, -10}},
                        5);
}

Path cabin(const Model& model, double inset) {
    const double low = model.half - 6 - inset, high = model.roofHalf - inset;
    // The sill lies 3 below the waist, so that the body, drawn later, hides the joint. An inset of
    // 4 is for the glass and lifts its sill by 6: in the first model from -49 to -55, clear of the
    // body's edge at -52.
    const double sill = 3 - model.waist - 1.5 * inset, top = inset - model.roof;
    return roundPolygon({{-low, sill}, {-high, top}, {high, top}, {low, sill}}, 7 - inset / 2);
}

void drawWheels(Canvas& canvas, const Model& model) {
    // Reaches from 22 to 2 above the road. The body ends at 10, so the lower part of the wheel
    // stays in view.
    canvas.mirrored([&] { emboss(canvas, roundRect({model.half - 17, -22, 16, 20}, 4), kTyre, 0.6); });
}

/// The car's length: its outline again and again, each a little farther away.
void drawLength(Canvas& canvas, const Model& model, double turn) {
    constexpr int kSlices = 24;
    const auto atDepth = [&](double depth, const Canvas::Steps& steps) {
        // The farthest outline is 14 higher and 12 percent smaller. The 0.12 * half makes up for
        // the shrinking, so that just `flank` shows: for the first model the far edge is at 21.28
        // + 38.72 = 60, which is 16 beyond the near edge at 44.
        canvas.placed({{turn * (model.flank + 0.12 * model.half) * depth, -14 * depth}, 0, 1 - 0.12 * depth}, steps);
    };
    // Before the slices, which then cover all but the lower part of these far wheels.
    atDepth(0.9, [&] { drawWheels(canvas, model); });
    // From far to near, so that nearer slices cover farther ones. It stops at 1, because depth 0
    // is the tail itself.
    for (int slice = kSlices; slice > 0; --slice) {
        const double depth = 1.0 * slice / kSlices;
        atDepth(depth, [&] {
            canvas.fill(body(model), model.paint.shaded.darker(0.35 * depth));
            // The bonnet: slices 24 to 19 have no cabin. Slice 18 is at exactly 0.75 and is the
            // first with one.
            if (depth > 0.75) return;
            const Colour roof = model.paint.lit.lighter(0.25);
            // The gradient is only 1 high, so it looks like an edge: roof colour in the top 3
            // points, glass below.
            canvas.fill(cabin(model, 0), vertical(3 - model.roof, 4 - model.roof, roof, kGlass.shaded));
        });
    }
}

void drawTail(Canvas& canvas, const Model& model) {
    const double half = model.half;
    // Cabin and glass come before the body, which covers the foot of the cabin.
    emboss(canvas, cabin(model, 0), model.paint, 0.8);
    const Path glass = cabin(model, 4);
    canvas.outlined(glass, kGlass.over(glass.bounds()), kOutline, 0.6);
    // A slanting gleam, cut off at the edge of the glass.
    canvas.clipped(glass, [&] { canvas.fill(rect({-46, -90, 9, 60}).leaning(0.6), kWhite.alpha(0.3)); });
    emboss(canvas, body(model), model.paint, 0.8);
    emboss(canvas, roundRect({3 - half, -17, 2 * half - 6, 8}, 3), kTyre, 0.5);
    canvas.mirrored([&] {
        emboss(canvas, roundRect({half - 24, 8 - model.waist, 20, 7}, 3), kLamp, 0.7);
        canvas.fill(roundRect({half - 10, 9.5 - model.waist, 4.5, 4}, 1.5), kGoldTone.lit);
        canvas.outlined(circle({half - 22, -12}, 1.8), kOutline, kSteelTone.shaded, 1);
        // The struts reach from 5 above the waist to 2 below it. The wing's blade is drawn last
        // and hides their tops.
        if (model.wing) emboss(canvas, rect({19, -model.waist - 5, 3, 7}), kTyre, 0.4);
    });
    emboss(canvas, roundRect({-10, -26, 20, 7}, 1.5), kSteelTone, 0.6);
    canvas.dash(line({-7, -22.5}, {7, -22.5}), kOutline, 3, 1.8, 1.2);
    if (model.wing) emboss(canvas, roundRect({1 - half, -model.waist - 9, 2 * half - 2, 4.5}, 2), kTyre, 0.6);
}

/// `turn` is -1 for the left, 0 or 1.
void drawCar(Canvas& canvas, const Model& model, double turn) {
    canvas.fill(roundRect({-model.half, -12, 2 * model.half, 11.5}, 6), kDropShadow);
    // Centres the car together with the side that shows. Turned right, the first model would reach
    // from -44 to 60; moved by -8 it reaches from -52 to 52.
    canvas.placed({{-turn * model.flank / 2, 0}}, [&] {
        drawLength(canvas, model, turn);
        drawWheels(canvas, model);
        drawTail(canvas, model);
    });
}

void drawTraffic(Canvas& canvas) {
    for (const Model& model : kModels) {
        const Point* foot = model.feet.data();
        // The turns must keep the order of `feet`: straight, left, right.
        for (const double turn : {0, -1, 1}) canvas.placed({*foot++}, [&] { drawCar(canvas, model, turn); });
    }
}

/// White, so that a tint colours it. The two frames differ in the tyres' tread and the exhausts' flames.
void drawRacer(Canvas& canvas, int frame) {
    canvas.fill(roundRect({-64, -7, 128, 7}, 3.5), kDropShadow);
    canvas.mirrored([&] {
        const Path tyre = roundRect({37, -28, 27, 27}, 6);
        emboss(canvas, tyre, kTyre, 0.6);
        for (int row = 0; row < 3; ++row) {
            // The second frame moves the tread by 3.5, half the distance between rows, so that the
            // tyres seem to roll when the frames alternate.
            const double y = -23 + 7 * row + 3.5 * frame;
            canvas.stroke(line({41, y}, {60, y}), kWhite.alpha(0.22), 1.4);
        }
    });
    emboss(canvas, svg("M-42 -7 V-20 Q-38 -28 -18 -28 Q-10 -40 0 -40 Q10 -40 18 -28 Q38 -28 42 -20 V-7 Z"), kSteelTone,
           0.8);
    emboss(canvas, polygon({{-28, -3}, {-24, -13}, {24, -13}, {28, -3}}), kTyre, 0.5);
    canvas.mirrored([&] {
        emboss(canvas, roundRect({15, -22, 23, 5}, 2.5), kLamp, 0.6);
        canvas.outlined(circle({7, -9}, 2.6), frame == 0 ? kGoldTone.shaded : kGoldTone.lit, kSteelTone.shaded, 1);
        emboss(canvas, rect({20, -37, 3, 11}), kTyre, 0.4);
    });
    emboss(canvas, roundRect({-46, -42, 92, 7}, 2), kSteelTone, 0.7);
    canvas.mirrored([&] { emboss(canvas, roundRect({44, -44, 4, 13}, 1.5), kSteelTone, 0.6); });
    // One stripe in two parts, on the wing and on the body, with a gap of 1 between them.
    canvas.fill(rect({-4, -42, 8, 7}) + rect({-4, -34, 8, 20}), kBlueTone.shaded);
}

}  // namespace

void makeRearViews(const Output& output) {
    writePicture(output, "graphic/road/enemy.png", {384, 412}, drawTraffic);
    writePicture(output, "graphic/road/person.png", {260, 45}, [](Canvas& canvas) {
        // Each frame is 130 wide with its origin in the middle, at 65 and 195, and the road is the
        // picture's lower edge.
        for (const int frame : {0, 1}) canvas.placed({{65.0 + 130 * frame, 45}}, [&] { drawRacer(canvas, frame); });
    });
}

}  // namespace assets
