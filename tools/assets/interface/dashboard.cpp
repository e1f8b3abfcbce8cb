/*
 * Draws the race's controls and fuel gauge: a steering arrow, two pedals, a dial and its needle.
 * The pedals share one metal plate under their own rubber ribs and label. Dial and needle are
 * separate pictures, each drawn about its own pivot, so that the needle can turn over a still
 * dial.
 */
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"
#include "assets/lettering.hpp"

namespace assets {
namespace {

constexpr Colour kRubber = hex(0x23262E);

/// Fills a rounded square to its edges. It is turned over for the left arrow, so its light has no up or down.
void steeringArrow(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    canvas.fill(rect(canvas.box()), radial(centre, 95, kBlueTone.lit, hex(0x0A3C99)));
    canvas.stroke(roundRect(canvas.box().inset(7), 9), kWhite.alpha(0.18), 2);
    const Path arrow = roundPolygon({{-28, -38}, {0, -38}, {35, 0}, {0, 38}, {-28, 38}, {5, 0}}, 6).moved(centre);
    canvas.soft(arrow, kDropShadow, 6);
    canvas.fill(arrow, kWhite);
}

/// Bare metal, since the game tints the pedals red and green.
void pedalPlate(Canvas& canvas, const Path& plate) {
    canvas.outlined(
        plate,
        Linear{{0, 0}, {60, 110}, {{0, kWhite}, {0.45, hex(0xD9DDE4)}, {0.55, hex(0xF4F6F9)}, {1, hex(0xA3A9B5)}}},
        hex(0x5C626E), 2.5);
    bevel(canvas, plate, 3);
}

void brakePedal(Canvas& canvas) {
    pedalPlate(canvas, roundPolygon({{3, 4}, {121, 4}, {115, 92}, {9, 92}}, 20));
    // Ribs start at 20, 38.5, 57, 75.5 and 94, so the row runs from 20 to 104, centred on 62.
    for (int rib = 0; rib < 5; ++rib)
        canvas.outlined(roundRect({20.0 + rib * 18.5, 17, 10, 40}, 5), kRubber, kWhite, 1);
    canvas.fill(text("BRAKE", {62, 74}, 22, Face::blackItalic), kRubber);
}

void throttlePedal(Canvas& canvas) {
    pedalPlate(canvas, roundPolygon({{11, 3}, {85, 3}, {93, 109}, {3, 109}}, 20));
    // The tops lie 18 apart, and the lowest chevron ends at 14 + 36 + 25 = 75, above the label.
    for (int rib = 0; rib < 3; ++rib) {
        const Path chevron = roundPolygon({{0, 0}, {25, 14}, {25, 25}, {0, 11}, {-25, 25}, {-25, 14}}, 2);
        canvas.outlined(chevron.moved({48, 14.0 + rib * 18}), kRubber, kWhite, 1);
    }
    canvas.fill(text("GAS", {48, 91}, 22, Face::blackItalic), kRubber);
}

void fuelDial(Canvas& canvas) {
    canvas.placed({{100, 131}}, [&] {
        // Half a disc, from the left over the top to the right, with a strip 15 deep below the
        // pivot.
        const Path face = Path().arcTo({}, 96, 180, 360).lineTo({96, 15}).lineTo({-96, 15}).close();
        canvas.outlined(face, kNightTone.over(face.bounds()), kSteelTone.over(face.bounds()), 3);
        // Butt ends, so that the red stops exactly at 180 and 207 degrees, at the empty end of the
        // scale.
        canvas.stroke(arc({}, 84, 180, 207), kRedTone.lit, 9, Cap::butt);
        for (int tick = 0; tick <= 8; ++tick) {
            // 180 is left, 270 the top and 360 right. Even ticks are 16 long and odd ones 8.
            const double angle = 180 + tick * 22.5;
            canvas.stroke(line(polar(tick % 2 == 0 ? 72 : 80, angle), polar(88, angle)), kWhite, 3);
        }
        canvas.fill(text("E", {-56, -12}, 22) + text("F", {56, -12}, 22), kWhite);
    });
}

/// Points left, and turns about the point 83.7 % across and 71.6 % down.
void fuelNeedle(Canvas& canvas) {
    // In a picture of 92 by 30 the pivot is at about (77, 21.5), so the tip, 76 to its left, stays
    // 1 inside the edge.
    canvas.placed({{canvas.box().width * 0.837, canvas.box().height * 0.716}}, [&] {
        emboss(canvas, roundPolygon({{-76, 0}, {12, -4.5}, {12, 4.5}}, 2), kRedTone, 1);
        emboss(canvas, circle({}, 7), kSteelTone, 1);
    });
}

}  // namespace

void makeDashboard(const Output& output) {
    writePictures(output, "graphic",
                  {
                      {"gui/joy_bt_right.png", {132, 125}, steeringArrow},
                      {"gui/panelFuel.png", {200, 150}, fuelDial},
                      {"gui/pointerFuel.png", {92, 30}, fuelNeedle},
                      {"road/freio.png", {124, 96}, brakePedal},
                      {"road/acelerador.png", {96, 112}, throttlePedal},
                  });
}

}  // namespace assets
