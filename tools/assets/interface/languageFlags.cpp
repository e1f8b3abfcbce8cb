/*
 * Paints five flags at 96 by 64 and turns each into a glossy badge with rounded corners. The flags
 * are plain rectangular drawings; badge wraps one in a new drawing that calls it inside a clip,
 * and tricolour builds such a drawing from two colours. The work happens only when writePictures
 * runs the finished drawings.
 */
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

constexpr Size kSize{96, 64};

void brazil(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), hex(0x0AA147));
    canvas.fill(polygon({{10, 32}, {48, 8}, {86, 32}, {48, 56}}), hex(0xFFDF00));
    const Path globe = circle({48, 32}, 15);
    canvas.fill(globe, hex(0x0B2F86));
    canvas.clipped(globe, [&] { canvas.stroke(svg("M32 28 Q50 25 64 37"), kWhite, 3); });
    // Only the first element names its type, which is enough to deduce the list's.
    for (const Point at : {Point{39, 35}, {44, 40}, {48, 35}, {49, 43}, {55, 40}, {53, 25}})
        canvas.fill(circle(at, 0.9), kWhite);
}

void spain(Canvas& canvas) {
    const Colour red = hex(0xC60B1E);
    canvas.fill(rect(canvas.box()), red);
    canvas.fill(rect({0, 16, 96, 32}), hex(0xFFC400));
    const Path shield = svg("M24 27 H36 V37 Q36 42 30 42 Q24 42 24 37 Z");
    canvas.outlined(shield + rect({19, 27, 2, 14}) + rect({39, 27, 2, 14}), kWhite, hex(0x8A5A10), 0.6);
    // Two squares of 7 meet at the shield's middle, (30, 34). They span x = 23 to 37 against the
    // shield's 24 to 36, hence the clip.
    canvas.clipped(shield, [&] { canvas.fill(chequers(2, 2, 7).moved({23, 27}), red); });
    canvas.fill(svg("M25 25.5 L24 21.5 L27.5 23 L30 20 L32.5 23 L36 21.5 L35 25.5 Z"), red);
}

void unitedStates(Canvas& canvas) {
    constexpr double kStripe = kSize.height / 13.0;
    canvas.fill(rect(canvas.box()), kWhite);
    for (int i = 0; i < 13; i += 2) canvas.fill(rect({0, i * kStripe, 96, kStripe}), hex(0xC8202F));
    canvas.fill(rect({0, 0, 44, 7 * kStripe}), hex(0x24357A));
    for (int row = 0; row < 9; ++row) {
        // Even rows hold six stars and odd rows five, shifted by one column: 5 * 6 + 4 * 5 = 50.
        for (int column = row % 2; column < 11; column += 2) {
            canvas.fill(star({7 + column * 3.3, 6.5 + row * 3.1}, 5, 1.7, 0.7), kWhite);
        }
    }
}

Drawing tricolour(Colour hoist, Colour fly) {
    return [hoist, fly](Canvas& canvas) {
        canvas.fill(rect(canvas.box()), kWhite);
        canvas.fill(rect({0, 0, 33, 64}), hoist);
        canvas.fill(rect({63, 0, 33, 64}), fly);
    };
}

Drawing badge(const Drawing& flag) {
    // The flag is captured by value because the returned drawing outlives this call.
    return [flag](Canvas& canvas) {
        const Path shape = roundRect(canvas.box().inset(2), 9);
        // The outline goes first, and the flag then covers its inner half, leaving 1.75 outside
        // the shape. The inset of 2 keeps that within the picture.
        canvas.stroke(shape, kOutline, 3.5);
        canvas.clipped(shape, [&] { flag(canvas); });
        canvas.fill(
            shape,
            Linear{{0, 0}, {24, 70}, {{0, kWhite.alpha(0.25)}, {0.5, kWhite.alpha(0)}, {1, kOutline.alpha(0.15)}}});
        bevel(canvas, shape, 1.5);
    };
}

}  // namespace

void makeLanguageFlags(const Output& output) {
    writePictures(output, "graphic/flags",
                  {
                      {"BR.png", kSize, badge(brazil)},
                      {"ES.png", kSize, badge(spain)},
                      {"FR.png", kSize, badge(tricolour(hex(0x0B45A8), hex(0xED2939)))},
                      {"IT.png", kSize, badge(tricolour(hex(0x009A4A), hex(0xD62B37)))},
                      {"US.png", kSize, badge(unitedStates)},
                  });
}

}  // namespace assets
