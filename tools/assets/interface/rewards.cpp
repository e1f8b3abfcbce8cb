/*
 * Paints the things a player collects or wins, from coin and heart to medal and trophy. Each is a
 * stack of embossed shapes in the shared tones, finished with loose highlights or a glint on top.
 * The medal and the trophy put the origin on their axis, so that mirrored needs only one side of
 * the ribbons and handles.
 */
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

// The darker colour stands in the lit place on purpose: with the gradient reversed, the coin's
// inner disc looks sunken inside its raised rim.
constexpr Tone kAmberTone{hex(0xE08A06), hex(0xFFC933)};

void coin(Canvas& canvas) {
    emboss(canvas, circle({22, 22}, 20), kGoldTone);
    canvas.outlined(circle({22, 22}, 14.5), kAmberTone.over(canvas.box()), hex(0xB86A05), 0.8);
    const Path mark = star({22, 22.8}, 5, 11.5, 5.4);
    // The dark copy is painted first and shifted by (0.7, 1.3), so it peeps out below and to the
    // right of the star as its shadow.
    canvas.fill(mark.moved({0.7, 1.3}), hex(0xA85E04));
    canvas.fill(mark, vertical(12, 32, hex(0xFFFBDD), hex(0xFFDF5E)));
    glint(canvas, {11, 10}, 6);
}

void heart(Canvas& canvas) {
    const Path shape =
        svg("M21 41 C15 35 2.5 27 2.5 15.5 C2.5 3 17 1 21 11.5 C25 1 39.5 3 39.5 15.5 C39.5 27 27 35 21 41 Z");
    // The white stroke reaches 2 beyond the shape, to x = 0.5 on the left, and stays visible as a
    // rim around the embossed heart.
    canvas.stroke(shape, kWhite, 4);
    emboss(canvas, shape, {hex(0xFF6B7D), hex(0xD40F35)}, 0.9);
    canvas.stroke(svg("M7.5 16 Q7.5 10 13 9.5"), kWhite.alpha(0.85), 2.6);
}

void ratingStar(Canvas& canvas) {
    // The centre sits 3 below the middle because the star reaches 50 upwards but only about 40
    // downwards.
    const Point centre{50, 53};
    const auto corner = [&](int i) { return centre + polar(i % 2 == 0 ? 50 : 25, i * 36 - 90); };
    std::vector<Point> corners(10);
    for (int i = 0; i < 10; ++i) corners[i] = corner(i);
    const Path shape = roundPolygon(corners, 6);
    canvas.shadowed({1, 2}, 2, kDropShadow, [&] { emboss(canvas, shape, kGoldTone, 2); });
    canvas.clipped(shape, [&] {
        for (int tip = 0; tip < 10; tip += 2) {
            canvas.fill(polygon({centre, corner(tip), corner(tip + 1)}), hex(0xC96A00, 0.3));
            // For tip 0 this asks for corner(-1), which still works: -1 % 2 is -1, not 0, so it is
            // an inner corner, and -126 degrees is the same direction as corner 9. Indexing the
            // vector with -1 would not do.
            canvas.fill(polygon({centre, corner(tip), corner(tip - 1)}), kWhite.alpha(0.18));
        }
    });
    glint(canvas, {38, 34}, 10);
}

/// The disc is in the picture's middle, and deep enough in colour for a white number.
void medal(Canvas& canvas) {
    canvas.placed({canvas.box().centre()}, [&] {
        canvas.mirrored([&] {
            // The ribbons come first so that the star covers their upper ends.
            emboss(canvas, polygon({{0, 22}, {22, 12}, {37, 47}, {24, 44}, {16, 54}}), kRedTone);
            canvas.stroke(line({11, 18}, {23, 42}), kWhite.alpha(0.85), 3.5, Cap::butt);
        });
        canvas.shadowed({1, 2}, 2, kDropShadow, [&] { emboss(canvas, star({}, 20, 40, 36), kGoldTone); });
        canvas.outlined(circle({}, 29), Tone{hex(0xC26E04), hex(0xF2A516)}.over({-29, -29, 58, 58}), hex(0xFFF1B0),
                        1.8);
        glint(canvas, {-22, -24}, 9);
    });
}

void trophy(Canvas& canvas) {
    canvas.placed({{100, 0}}, [&] {
        // One shadow is cast for the whole cup, so its parts throw none on each other. Within it
        // the handles and the stem precede the bowl, which hides where they join.
        canvas.shadowed({2, 4}, 4, kDropShadow, [&] {
            canvas.mirrored([&] {
                const Path handle = svg("M48 36 H80 C82 74 62 92 34 98");
                canvas.stroke(handle, hex(0x3A2512), 15);
                canvas.stroke(handle, kGoldTone.over(handle.bounds()), 10);
            });
            emboss(canvas, svg("M-9 112 H9 Q8 144 28 156 H-28 Q-8 144 -9 112 Z"), kGoldTone, 2.5);
            emboss(canvas, svg("M-54 20 H54 C56 84 34 118 0 122 C-34 118 -56 84 -54 20 Z"), kGoldTone, 2.5);
            emboss(canvas, roundRect({-60, 10, 120, 14}, 6), kGoldTone, 2.5);
            emboss(canvas, roundRect({-44, 156, 88, 32}, 7), kBlueTone, 2.5);
        });
        canvas.fill(roundRect({-24, 165, 48, 13}, 3), kGoldTone.lit);
        canvas.fill(svg("M-44 32 H-33 Q-33 78 -18 104 Q-44 86 -44 32 Z"), kWhite.alpha(0.5));
        symbol(canvas, star({2, 66}, 5, 26, 12));
        glint(canvas, {-48, 15}, 14);
    });
}

}  // namespace

void makeRewards(const Output& output) {
    writePictures(output, "graphic",
                  {
                      {"gui/coin.png", {44, 44}, coin},
                      {"gui/heart.png", {42, 44}, heart},
                      {"gui/trophy.png", {200, 200}, trophy},
                      {"rating/star.png", {100, 100}, ratingStar},
                      {"score/medal_09.png", {88, 112}, medal},
                  });
}

}  // namespace assets
