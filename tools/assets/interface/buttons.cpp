/*
 * Draws the buttons, page arrows and switch parts of the interface and writes them as pictures.
 * Makers such as wideButton and roundButton return a Drawing that holds its own tone and sign,
 * since it runs after they have returned. The keys share one routine for rim, well, face and
 * sheen, and the signs are separate paths about the origin that roundButton moves into place and
 * scales.
 */
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

/// A glossy key in a steel rim. The rim keeps its shape clear under any tint.
void key(Canvas& canvas, Box box, double radius, Tone tone) {
    // The well's radius is 3 less and the sheen's 5 less, in step with their insets, so `radius`
    // must be above 5.
    const Path rim = roundRect(box, radius);
    canvas.shadowed({0.5, 2}, 2, kDropShadow, [&] {
        canvas.outlined(rim, Tone{kWhite, hex(0x8598BD)}.over(box), kOutline, 1.5);
    });

    const Box inside = box.inset(3);
    const Path well = roundRect(inside, radius - 3);
    // Raised by 4, so that a strip of the dark well shows below as the key's side; the clip keeps
    // the top from spilling over the rim.
    const Path face = well.moved({0, -4});
    canvas.outlined(well, tone.shaded.darker(0.35), tone.shaded.darker(0.6), 0.5);
    canvas.clipped(well, [&] {
        canvas.fill(face, tone.over(inside));
        canvas.stroke(face, vertical(box.centre().y, box.bottom(), tone.lit.alpha(0), tone.lit.lighter(0.2)), 1.2);
        const Box sheen{inside.left + 2, inside.top + 2, inside.width - 4, inside.height - 8};
        canvas.clipped(ellipse({box.left + box.width * 0.35, box.top}, box.width * 1.1, box.height * 0.5), [&] {
            canvas.fill(roundRect(sheen, radius - 5),
                        vertical(box.top, box.centre().y, kWhite.alpha(0.4), kWhite.alpha(0.07)));
        });
    });
}

/// The picture less the room that a key's outline and shadow need.
Box keyArea(const Canvas& canvas) {
    // A picture of 340 by 104 leaves a key of 332 by 96 at (4, 3): 3 free above it and 5 below,
    // where the shadow falls.
    return canvas.box().inset(4).moved({0, -1});
}

Drawing wideButton(Tone tone) {
    return [tone](Canvas& canvas) {
        const Box area = keyArea(canvas);
        key(canvas, area, 28, tone);
        canvas.clipped(roundRect(area.inset(3), 25), [&] {
            const Path slashes = (rect({0, 0, 18, 93}) + rect({25, 0, 8, 93})).leaning(0.35);
            canvas.fill(slashes.moved({308, 2}), vertical(0, 96, kWhite.alpha(0.03), kWhite.alpha(0.16)));
        });
    };
}

/// Pale, to be tinted.
void squareButton(Canvas& canvas) {
    key(canvas, keyArea(canvas), 18, {hex(0xE6EBF5), hex(0xB3BDD1)});
}

/// `sign` is drawn about the origin, for a button 80 points across.
Drawing roundButton(Tone tone, const Path& sign) {
    return [tone, sign](Canvas& canvas) {
        // A picture 220 wide is drawn at 220 / 80 = 2.75 times.
        canvas.placed({{}, 0, canvas.box().width / 80}, [&] {
            key(canvas, {4, 3, 72, 72}, 36, tone);
            symbol(canvas, sign.moved({40, 38}));
        });
    };
}

Drawing pageArrow(double direction) {
    return [direction](Canvas& canvas) {
        // Mirrored about the origin before it is moved; after the move, a direction of -1 would
        // throw it off the left of the picture. Shadow and bevel come later, so the light falls
        // alike on both arrows.
        const Path chevron = roundPolygon({{-31, -45}, {1, -45}, {34, 0}, {1, 45}, {-31, 45}, {1, 0}}, 8)
                                 .scaled(direction, 1)
                                 .moved({40, 50});
        canvas.shadowed({1, 2.5}, 2, kDropShadow, [&] {
            // The fill hides the inner halves of both strokes, which leaves a steel edge of 2.5
            // and a dark one of 1.5 outside it.
            canvas.stroke(chevron, kOutline, 8);
            canvas.stroke(chevron, kSteelTone.over(canvas.box()), 5);
        });
        canvas.fill(chevron, kGoldTone.over(chevron.bounds()));
        bevel(canvas, chevron, 2.5);
    };
}

Path gear() {
    constexpr int kTeeth = 8;
    std::vector<Point> corners;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double angle = tooth * 360.0 / kTeeth;
        // The corners must run round in order. Tooth 0 ends at 15 degrees and tooth 1 begins at
        // 30.
        corners.insert(corners.end(), {polar(16.5, angle - 15), polar(22.5, angle - 9), polar(22.5, angle + 9),
                                       polar(16.5, angle + 15)});
    }
    // The arc runs backwards, from 360 to 0, against the teeth, so that it cuts a hole.
    return roundPolygon(corners, 1.5) + arc({}, 7.5, 360, 0);
}

Path backArrow() {
    return roundPolygon({{-23, 0}, {-1, -21}, {-1, -8}, {20, -8}, {20, 8}, {-1, 8}, {-1, 21}}, 3);
}

Path pauseBars() {
    return roundRect({-14, -16, 10, 32}, 3) + roundRect({4, -16, 10, 32}, 3);
}

Path house() {
    return roundPolygon(
        {{0, -22}, {24, 0}, {16, 0}, {16, 18}, {5, 18}, {5, 4}, {-5, 4}, {-5, 18}, {-16, 18}, {-16, 0}, {-24, 0}}, 2.5);
}

void switchTrack(Canvas& canvas) {
    // The inset keeps the stroke, which reaches 1.25 outwards, inside the picture.
    const Path track = roundRect(canvas.box().inset(1.5), 25);
    canvas.fill(track, vertical(0, 52, hex(0x050918), hex(0x1A2A52)));
    canvas.stroke(track, vertical(0, 52, hex(0x6176A6), hex(0xC3D2F0)), 2.5);
}

/// Nearly white, since the game tints it green or grey.
void switchKnob(Canvas& canvas) {
    emboss(canvas, roundRect(canvas.box().inset(1), 19), {kWhite, hex(0xD5DAE3)}, 1);
    // Grip lines centred on the knob: 37.5 is half of 75.
    for (const double x : {28.5, 37.5, 46.5}) canvas.stroke(line({x, 13}, {x, 27}), hex(0x7C8494), 3);
}

}  // namespace

void makeButtons(const Output& output) {
    writePictures(
        output, "graphic/gui",
        {
            {"bt_blue.png", {340, 104}, wideButton(kBlueTone)},
            {"bt_red.png", {340, 104}, wideButton(kRedTone)},
            {"bt_square.png", {84, 84}, squareButton},
            {"btBack.png", {80, 80}, roundButton(kBlueTone, backArrow())},
            {"bt_setup.png", {88, 88}, roundButton(kBlueTone, gear())},
            {"bt_left.png", {80, 104}, pageArrow(-1)},
            {"bt_right.png", {80, 104}, pageArrow(1)},
            {"boxClip.png", {150, 52}, switchTrack},
            {"checkClip.png", {75, 40}, switchKnob},
            // The race shows these four at 0.4.
            {"pause.png", {200, 200}, roundButton(kBlueTone, pauseBars())},
            {"play.png", {220, 220}, roundButton(kGreenTone, roundPolygon({{-13, -21}, {23, 0}, {-13, 21}}, 6))},
            {"control2.png", {220, 220}, roundButton(kBlueTone, gear())},
            {"home.png", {220, 220}, roundButton(kRedTone, house())},
        });
}

}  // namespace assets
