/*
 * Paints a car's colours and pattern, and its racing number. drawLivery() floods the picture with
 * paint, then picks one pattern by trim and number and lays it over in the accent. Patterns run
 * past the car's edges on purpose, so the caller has to set the clip first. The rival, known by
 * its spikes, gets the neon look in every trim.
 */
#include <array>
#include <string>

#include "assets/cars/car.hpp"
#include "assets/lettering.hpp"

namespace assets {
namespace {

constexpr double kFar = 120;  // beyond every edge of a picture

using Pattern = void (*)(Canvas&, const Car&);

void band(Canvas& canvas, const Car& car, double left, double width) {
    canvas.fill(rect({left, 0, width, kFar}), car.accent);
}

void twinStripes(Canvas& canvas, const Car& car) {
    // One stripe from 1.1 to 5.9, mirrored, leaves a gap of 2.2 down the middle. A formula car's
    // slim nose needs thinner ones.
    canvas.mirrored([&] { band(canvas, car, 1.1, car.has(Kit::formulaWings) ? 1.6 : 4.8); });
}

void broadStripe(Canvas& canvas, const Car& car) {
    band(canvas, car, -4, 8);
    canvas.mirrored([&] { band(canvas, car, 5.4, 1.2); });
}

void offsetStripes(Canvas& canvas, const Car& car) {
    band(canvas, car, -10.5, 5.5);
    band(canvas, car, -3.8, 1.6);
}

void chevrons(Canvas& canvas, const Car& car) {
    // The tip points to the nose at `y`, and the arms fall back 24 by x = 30.
    const auto chevron = [&](double y, double depth) {
        canvas.fill(
            polygon({{0, y}, {30, y + 24}, {30, y + 24 + depth}, {0, y + depth}, {-30, y + 24 + depth}, {-30, y + 24}}),
            car.accent);
    };
    chevron(6, 10);
    chevron(19, 3);
    chevron(62, 3);
    chevron(68, 16);
}

void slash(Canvas& canvas, const Car& car) {
    canvas.fill(polygon({{-30, 84}, {30, 44}, {30, kFar}, {-30, kFar}}), car.accent);
    // Keeps the slope of the filled edge, 2 up for 3 across, so the thin line runs parallel to it.
    canvas.stroke(line({-32, 80}, {32, 37.3}), car.accent, 2.5);
    canvas.fill(polygon({{-30, 36}, {30, -4}, {30, 4}, {-30, 44}}), car.accent);
    canvas.stroke(line({-32, 49}, {32, 6.3}), car.accent, 1.5);
}

void arrow(Canvas& canvas, const Car& car) {
    canvas.fill(polygon(bothSides({{17, 0}, {13, 16}, {5, 30}, {5, kFar}})), car.accent);
    canvas.mirrored([&] { canvas.fill(polygon({{30, 36}, {15, 78}, {12, kFar}, {30, kFar}}), car.accent); });
}

void chequers(Canvas& canvas, const Car& car) {
    constexpr int kRows = 5, kColumns = 14, kMiddleColumn = kColumns / 2;
    constexpr double kSquare = 4.5;
    const double top = car.tail() - 40;
    canvas.fill(rect({-30, top + kRows * kSquare, 60, kFar}), car.accent);
    canvas.fill(rect({-30, 0, 60, 9}), car.accent);
    for (const auto& [from, rows] : {std::pair{9.0, 2}, {top, kRows}}) {
        for (int row = 0; row < rows; ++row) {
            // Odd rows start one square later, which makes the chequers. Fourteen columns of 4.5
            // reach from -31.5 to 31.5, past both flanks.
            for (int column = row % 2; column < kColumns; column += 2) {
                canvas.fill(rect({(column - kMiddleColumn) * kSquare, from + row * kSquare, kSquare, kSquare}),
                            car.accent);
            }
        }
    }
}

void flames(Canvas& canvas, const Car& car) {
    const Path tongues =
        svg("M -0.2 0 V 40 Q 5 30 3 20 Q 6 16 8 22 Q 11 32 9 44 Q 17 32 14 22 Q 17 19 19 26 Q 22 44 19 72 "
            "Q 28 52 30 30 V 0 Z");
    canvas.mirrored([&] { canvas.fill(tongues, car.accent); });
}

/// A coloured nose, and pinstripes down the flanks.
void tunerTrim(Canvas& canvas, const Car& car) {
    // Narrowed and stretched, the outline's two ends fall outside the picture and only its sides
    // remain, as lines inside the flanks.
    canvas.stroke(car.body.scaled(0.86, 1.3).moved({0, -16}), car.accent, 1.3);
    const double half = 0.5 * car.halfAt(car.cabin.screen - 8);
    canvas.fill(roundPolygon(bothSides({{half * 0.6, car.nose() + 5}, {half, car.cabin.screen}}), 3), kCarbon);
}

/// The rival's livery: lit seams on a dark shell.
void neon(Canvas& canvas, const Car& car) {
    const auto seams = [&] {
        canvas.stroke(car.body, car.accent, 4.5);
        // One chevron for stock, up to four for race.
        for (int i = 0; i <= static_cast<int>(car.trim); ++i) {
            canvas.stroke(polyline({{-13, 88.0 + 4 * i}, {0, 80.0 + 5 * i}, {13, 88.0 + 4 * i}}), car.accent, 1.5);
        }
        canvas.mirrored([&] { canvas.fill(polygon({{2, 12}, {15, 38}, {16, 54}, {11, 35}}), car.accent); });
    };
    // The blurred pass makes the glow, and the sharp one on top keeps the seams crisp.
    canvas.blurred(3, seams);
    seams();
}

// The number's remainder is the index, so number 1 gets twinStripes and chevrons. Adding or moving
// an entry changes the look of other cars.
constexpr std::array<Pattern, 3> kStripes = {broadStripe, twinStripes, offsetStripes};
constexpr std::array<Pattern, 5> kRacePatterns = {arrow, chevrons, slash, chequers, flames};

}  // namespace

void drawLivery(Canvas& canvas, const Car& car) {
    canvas.fill(rect({-kFar, 0, 2 * kFar, kFar}), car.paint);
    if (car.has(Kit::spikes)) return neon(canvas, car);
    switch (car.trim) {
        case Trim::stock: break;
        case Trim::striped:
            (car.has(Kit::wishbones) ? twinStripes : kStripes[car.number % kStripes.size()])(canvas, car);
            break;
        case Trim::tuned: tunerTrim(canvas, car); break;
        case Trim::race: kRacePatterns[car.number % kRacePatterns.size()](canvas, car); break;
    }
}

void drawRoundel(Canvas& canvas, const Car& car, double y, double radius) {
    if (car.trim != Trim::race) return;
    canvas.outlined(circle({0, y}, radius), kWhite, kCarInk, 0.5);
    // The size follows the disc: a radius of 6 gives lettering of 8.1.
    canvas.fill(text(std::to_string(car.number), {0, y}, radius * 1.35), kCarInk);
}

}  // namespace assets
