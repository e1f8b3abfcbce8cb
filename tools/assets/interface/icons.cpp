/*
 * Paints each icon with a function of its own, which the table in makeIcons hands to writePictures
 * along with a file name and a picture size. Parts go on from back to front, so that a later shape
 * hides the loose ends of an earlier one. Solid parts take their gradient, outline and bevel from
 * emboss, while details are plain fills and strokes, clipped where they overrun their part. The
 * shapes use fixed coordinates, so a new size in the table calls for new numbers in the drawing.
 */
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

void helmet(Canvas& canvas) {
    const Path shell =
        svg("M5 40 C3 18 18 5 36 5 C53 5 64 16 66 32 L68 54 Q68 64 58 65 C42 67 22 62 11 57 Q6 50 5 40 Z");
    emboss(canvas, shell, kRedTone, 2);
    // Both strokes overrun the shell, and the clip trims them to a sheen along the top and a dark
    // band along the base.
    canvas.clipped(shell, [&] {
        canvas.stroke(svg("M4 44 C10 20 32 10 60 17"), kWhite, 6);
        canvas.stroke(svg("M6 56 C24 63 44 69 70 65"), hex(0x1B2340), 8);
    });
    const Path visor = svg("M31 29 Q48 24 66 27 L68.5 45 Q50 49 35 42 Q26 36 31 29 Z");
    canvas.outlined(visor, linear({34, 24}, {60, 50}, hex(0x6FD6FF), hex(0x122C7A)), kOutline, 1.8);
    // The leaning bars run from y = 20 to 50, past the visor at both ends, so they need the clip
    // to end on its edge.
    canvas.clipped(visor, [&] {
        canvas.fill((rect({58, 20, 6, 30}) + rect({67, 20, 2, 30})).leaning(0.35), kWhite.alpha(0.5));
    });
    emboss(canvas, circle({29, 35}, 4), kSteelTone, 1.2);
    for (const double x : {52.0, 57.0, 62.0}) canvas.stroke(line({x, 53}, {x, 57}), hex(0x4A0810), 2);
}

void music(Canvas& canvas) {
    // The stem and both heads are one path, so emboss measures a single gradient over the whole
    // note instead of starting afresh in each part.
    emboss(canvas,
           svg("M21 13 L57 5 V46 H51 V20 L27 25.5 V52 H21 Z") + ellipse({16.5, 52}, 10.5, 8) +
               ellipse({46.5, 46}, 10.5, 8),
           kSteelTone, 2);
}

void sound(Canvas& canvas) {
    emboss(canvas, roundPolygon({{4, 22}, {16, 22}, {34, 7}, {34, 57}, {16, 42}, {4, 42}}, 4), kSteelTone, 2);
    const Path waves = arc({30, 32}, 15, -42, 42) + arc({30, 32}, 27, -46, 46);
    // The same arcs are stroked twice, 9 wide and then 5, which leaves a dark rim of 2 on either
    // side. The wide stroke has to come first.
    canvas.stroke(waves, kOutline, 9);
    canvas.stroke(waves, hex(0x58BEFF), 5);
}

void pad(Canvas& canvas) {
    emboss(
        canvas,
        svg("M18 14 H46 C56 14 59 24 61 42 C62 54 52 56 47 48 L43 42 H21 L17 48 C12 56 2 54 3 42 C5 24 8 14 18 14 Z"),
        kSteelTone, 2);
    // Both bars of the cross are centred on (19.5, 29): 11 + 17 / 2 across and 20.5 + 17 / 2 down.
    canvas.fill(roundRect({11, 26, 17, 6}, 1.5) + roundRect({16.5, 20.5, 6, 17}, 1.5), kNightTone.lit);
    emboss(canvas, circle({49, 25}, 3.6), kRedTone, 0.8);
    emboss(canvas, circle({42, 32}, 3.6), kBlueTone, 0.8);
}

void lock(Canvas& canvas) {
    const Path shackle = svg("M20 32 V20 C20 4 44 4 44 20 V32");
    canvas.stroke(shackle, kOutline, 11);
    canvas.stroke(shackle, kSteelTone.over(shackle.bounds()), 7);
    // The body starts at y = 27 and the shackle ends at 32, so painting the body last hides the
    // shackle's open ends.
    emboss(canvas, roundRect({10, 27, 44, 34}, 8), kGoldTone, 2);
    canvas.fill(circle({32, 40}, 5) + roundRect({29.5, 41, 5, 12}, 2), hex(0x4A2A06));
}

// Draws about the car's own middle with the nose towards negative y, so the placement alone
// decides where it stands and how far it turns.
void tinyCar(Canvas& canvas, const Placement& placement, Tone tone) {
    canvas.placed(placement, [&] {
        // The wheels reach 12 to each side and the body only 10, so 2 units of tyre stay visible
        // once the body covers the rest.
        canvas.fill(roundRect({-12, -14, 24, 8}, 2) + roundRect({-12, 7, 24, 8}, 2), kOutline);
        emboss(canvas, svg("M-10 -11 Q-10 -20 0 -20 Q10 -20 10 -11 V15 Q10 20 5 20 H-5 Q-10 20 -10 15 Z"), tone, 1.3);
        canvas.fill(svg("M-8 -7 Q0 -12 8 -7 L6 -1 H-6 Z M-6 9 H6 L7 14 H-7 Z"), hex(0x14224A));
        canvas.fill(circle({-6, -16}, 1.7) + circle({6, -16}, 1.7), hex(0xFFF6C8));
    });
}

void nearMiss(Canvas& canvas) {
    tinyCar(canvas, {{15, 39}, -7}, kRedTone);
    tinyCar(canvas, {{49, 35}, 7}, kSteelTone);
    canvas.outlined(svg("M36 3 L24 25 H31 L27 44 L41 18 H33.5 L39 3 Z"), kGoldTone.over({24, 3, 17, 41}), kOutline,
                    1.5);
}

void overtake(Canvas& canvas) {
    tinyCar(canvas, {{47, 38}}, kRedTone);
    emboss(canvas, svg("M25 61 C13 54 10 40 12 23 H3 L19 3 L33 24 H24 C22 38 24 50 32 58 Z"), kGreenTone);
}

/// The game holds it by the fingertip, a quarter of the way across and 8 % down.
void pointingHand(Canvas& canvas) {
    // The finger's curve peaks exactly at the origin: its ends lie at y = 9 and its control points
    // at -3, which gives 0 halfway. Turning the hand therefore leaves the fingertip where it is
    // placed, at 30 of 120 across and 11 of 140 down.
    const Path glove =
        svg("M-9 9 C-9 -3 9 -3 9 9 V40 C11 31 25 32 26 43 C29 36 41 37 42 48 C46 42 57 45 57 55 V76 "
            "C57 88 51 93 49 102 H2 C-2 92 -14 84 -27 64 C-32 54 -21 47 -14 56 L-9 63 Z");
    canvas.shadowed({2, 4}, 3, kDropShadow, [&] {
        canvas.placed({{30, 11}, -16}, [&] {
            emboss(canvas, glove, {kWhite, hex(0xCFDAEE)}, 2.5);
            canvas.stroke(svg("M9 40 V54 M26 43 V56 M42 48 V59"), hex(0x3A4668), 2.2);
            canvas.stroke(svg("M15 72 L17 88 M27 72 V88 M39 72 L37 88"), hex(0x9FAECB), 2.2);
            emboss(canvas, roundRect({-3, 100, 57, 16}, 5), kRedTone, 2.5);
        });
    });
}

void spinner(Canvas& canvas) {
    constexpr int kSpokes = 12;
    const Point centre = canvas.box().centre();
    // Counting from 1 gives the last spoke a share of 1 and full opacity, while the first has 0.15
    // + 0.85 / 12, about 0.22. The spokes end at 56 plus half their width of 11, which is 61.5 and
    // inside the half size of 64.
    for (int i = 1; i <= kSpokes; ++i) {
        const double angle = i * 360.0 / kSpokes;
        const double share = 1.0 * i / kSpokes;
        canvas.stroke(line(centre + polar(34, angle), centre + polar(56, angle)),
                      hex(0x58BEFF).lighter(share).alpha(0.15 + 0.85 * share), 11);
    }
}

}  // namespace

void makeIcons(const Output& output) {
    writePictures(output, "graphic",
                  {
                      {"gui/helmet.png", {72, 72}, helmet},
                      {"gui/music.png", {64, 64}, music},
                      {"gui/sound.png", {64, 64}, sound},
                      {"gui/pad.png", {64, 64}, pad},
                      {"gui/lock.png", {64, 64}, lock},
                      {"gui/fina.png", {64, 64}, nearMiss},
                      {"gui/ultrapassagem.png", {64, 64}, overtake},
                      {"gui/indicador.png", {120, 140}, pointingHand},
                      {"spinner/spinner.png", {128, 128}, spinner},
                  });
}

}  // namespace assets
