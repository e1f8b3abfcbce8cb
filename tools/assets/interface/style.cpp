/*
 * Turns flat shapes into solid ones. emboss fills a shape with its tone and outlines it, then
 * bevel lays two crescents inside the edge, one light and one dark.
 */
#include "assets/interface/style.hpp"

#include <algorithm>

namespace assets {
namespace {

/// The strip of the shape that it would uncover by moving.
void crescent(Canvas& canvas, const Path& shape, Point move, Colour colour) {
    // The strip is built in solid colour and faded as a whole, so the erasing needs only to cut
    // away the moved copy.
    canvas.faded(colour.a, [&] {
        canvas.fill(shape, colour.alpha(1));
        canvas.erasing([&] { canvas.fill(shape.moved(move), kBlack); });
    });
}

}  // namespace

Linear Tone::over(Box box) const {
    // The gradient runs down the full height and drifts right by an eighth of the shorter side: a
    // box of 44 by 34 drifts 4.25.
    return linear({box.left, box.top}, {box.left + std::min(box.width, box.height) / 8, box.bottom()}, lit, shaded);
}

void bevel(Canvas& canvas, const Path& shape, double depth) {
    crescent(canvas, shape, {depth / 2, depth}, kWhite.alpha(0.55));
    crescent(canvas, shape, {-depth / 2, -depth * 1.3}, kOutline.alpha(0.28));
}

void emboss(Canvas& canvas, const Path& shape, Tone tone, double outline) {
    canvas.outlined(shape, tone.over(shape.bounds()), tone.shaded.darker(0.78), outline);
    bevel(canvas, shape, outline * 1.1);
}

void symbol(Canvas& canvas, const Path& shape, double rise) {
    canvas.shadowed({rise / 2, rise}, rise / 2, kDropShadow, [&] {
        canvas.fill(shape, Tone{kWhite, hex(0xDCE8FA)}.over(shape.bounds()));
    });
}

void glint(Canvas& canvas, Point at, double radius) {
    canvas.fill(circle(at, radius * 0.7), radial(at, radius * 0.7, kWhite.alpha(0.7), kWhite.alpha(0)));
    canvas.fill(star(at, 4, radius, radius / 6), kWhite);
}

Path chequers(int columns, int rows, double side) {
    Path squares;
    for (int row = 0; row < rows; ++row) {
        for (int column = row % 2; column < columns; column += 2) {
            squares += rect({column * side, row * side, side, side});
        }
    }
    return squares;
}

}  // namespace assets
