#include <array>
#include <cmath>

#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr double kSide = 29;
constexpr double kRadiansPerColumn = 1.2;

/// Where the wind puts a place on the cloth, which is given in squares from the top of the pole.
Point blown(Point place) {
    const double swing = 9 + place.x * 1.3;
    return {place.x * kSide + std::sin(place.y * 0.8) * place.x * 0.7,
            place.y * kSide * (1 - place.x * 0.012) - std::sin(place.x * kRadiansPerColumn) * swing};
}

/// The outline of a part of the cloth, which is given in squares.
Path piece(Box part) {
    const std::array<Point, 4> corners = {
        {{part.left, part.top}, {part.right(), part.top}, {part.right(), part.bottom()}, {part.left, part.bottom()}}};
    const int steps = static_cast<int>(part.width) * 8;
    Path outline;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Point along = corners[(side + 1) % corners.size()] - corners[side];
        for (int i = 0; i < steps; ++i) outline.lineTo(blown(corners[side] + along * (1.0 * i / steps)));
    }
    return outline.close();
}

Linear folds() {
    constexpr int kStops = 28;
    Linear shade{{0, 0}, {kColumns * kSide, 0}, {}};
    for (int i = 0; i <= kStops; ++i) {
        const double share = 1.0 * i / kStops;
        const double slope = std::cos(share * kColumns * kRadiansPerColumn);
        shade.stops.push_back({share, slope > 0 ? hex(0xCFE2FF, slope * 0.22) : hex(0x0C1A45, -slope * 0.45)});
    }
    return shade;
}

/// Flies to the right from a pole along x = 0.
void flag(Canvas& canvas) {
    const Path cloth = piece({0, 0, kColumns, kRows});
    Path squares;
    for (int row = 0; row < kRows; ++row) {
        for (int column = row % 2; column < kColumns; column += 2) squares += piece({1.0 * column, 1.0 * row, 1, 1});
    }
    canvas.outlined(cloth, hex(0xF7FAFF), kOutline, 3);
    canvas.fill(squares, hex(0x151B30));
    canvas.fill(cloth, folds());
    emboss(canvas, roundRect({-10, -12, 10, 392}, 5), {kWhite, hex(0x8B9BBD)}, 2.5);
    emboss(canvas, circle({-5, -18}, 11), kGoldTone, 2.5);
}

void crossedFlags(Canvas& canvas) {
    canvas.shadowed({2, 5}, 5, kDropShadow, [&] {
        canvas.placed({{300, 0}}, [&] {
            canvas.mirrored([&] { canvas.placed({{98, 44}, 25}, [&] { flag(canvas); }); });
        });
    });
}

}  // namespace

void makeRacingFlags(const Output& output) {
    // The title opens with it.
    writePicture(output, "graphic/gui/Racing-Flag.png", {600, 420}, crossedFlags, Twin::doubled,
                 Canvas::Encoding::quick);
}

}  // namespace assets
