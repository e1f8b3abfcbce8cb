/*
 * Draws the title, the window icon and the splash screen from vector paths and writes them as
 * pictures. The title and the icon share the letter outlines, their lean and the enamel effect, so
 * a change to one of these shows in both. Painting goes from back to front, so the order of calls
 * decides what covers what. The coordinates are written for the sizes given in makeBranding.
 */
#include <array>

#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"
#include "assets/lettering.hpp"

namespace assets {
namespace {

/// Upright, 100 tall, with its top left corner at the origin.
struct Letter {
    const char* outline;
    // How far the next letter's origin lies to the right. The seven add up to 496, just short of
    // the flag's right edge at 497.
    double advance;
};

constexpr std::array<Letter, 7> kTitleLetters = {{
    {"M-22 -14 H25 L42 66 L57 0 H84 L54 118 H28 L0 9 H-12 Z", 89},
    {"M0 20 Q0 0 20 0 H66 V23 H25 V39 H59 V61 H25 V77 H66 V100 H0 Z", 73},
    {"M0 0 H25 V77 H58 V100 H20 Q0 100 0 80 Z", 64},
    {"M24 0 H74 V23 H33 Q25 23 25 31 V69 Q25 77 33 77 H51 V62 H37 V41 H74 V100 H24 Q0 100 0 76 V24 Q0 0 24 0 Z", 81},
    {"M0 0 H50 Q74 0 74 24 V38 Q74 56 60 61 L76 100 H49 L35 64 H25 V100 H0 Z "
     "M25 22 V44 H44 Q50 44 50 38 V28 Q50 22 44 22 Z",
     82},
    {"M0 0 H25 V100 H0 Z", 32},
    {"M0 0 H24 L51 53 V-14 H75 V100 H51 L24 47 V100 H0 Z", 75},
}};
constexpr double kTitleLean = 0.24;

/// Red enamel letters in a white edge, standing out from a dark block.
void enamel(Canvas& canvas, const Path& letters) {
    constexpr int kDepth = 8;
    canvas.shadowed({1, 3}, 4, kDropShadow, [&] {
        // Copies from (3.2, 8) up to (0, 0) merge into one dark silhouette, whose stroke of 17
        // shows around the block's stroke of 8.
        for (int step = kDepth; step >= 0; --step) canvas.stroke(letters.moved({step * 0.4, step * 1.0}), kOutline, 17);
    });
    // From back to front, so that each nearer copy covers the one behind it; the shade goes from
    // 0.42 darker at step 7 to 0.06 at step 1.
    for (int step = kDepth - 1; step > 0; --step) {
        canvas.stroke(letters.moved({step * 0.4, step * 1.0}), hex(0x5A6E9E).darker(step * 0.06), 8);
    }
    canvas.stroke(letters, vertical(0, 110, kWhite, hex(0xD3DFF5)), 8);
    // The stops at 0.53 and 0.535 lie about half a unit apart on a run of 114, so the colour
    // breaks sharply there.
    canvas.outlined(letters,
                    Linear{{0, -10},
                           {0, 104},
                           {{0, hex(0xFF9A56)},
                            {0.3, hex(0xFF4A3D)},
                            {0.53, kRedTone.lit},
                            {0.535, hex(0xD5141F)},
                            {0.8, kRedTone.shaded},
                            {1, hex(0xE5281F)}}},
                    hex(0x5C0710), 1);
    bevel(canvas, letters, 2.4);
}

/// A gold streak that ends in a chequered flag.
void underline(Canvas& canvas) {
    const Path streak = polygon({{70, 123}, {372, 123}, {372, 141}, {70, 128}}).leaning(kTitleLean);
    const Path flag = rect({380, 123, 117, 18}).leaning(kTitleLean);
    // The white of this shape supplies the flag's light squares; the chequers below add the dark
    // ones. Their 13 by 2 squares of 9 fill the flag's 117 by 18.
    canvas.shadowed({1, 3}, 3, kDropShadow, [&] { canvas.outlined(streak + flag, kWhite, kOutline, 4); });
    canvas.fill(streak, linear({60, 0}, {340, 0}, hex(0xFF7A1A), kGoldTone.lit));
    canvas.fill(chequers(13, 2, 9).moved({380, 123}).leaning(kTitleLean), kOutline);
}

void title(Canvas& canvas) {
    Path word;
    double x = 0;
    for (const Letter& letter : kTitleLetters) {
        word += svg(letter.outline).moved({x, 0});
        x += letter.advance;
    }
    canvas.placed({{41, 29}, 0, 1.02}, [&] {
        enamel(canvas, word.leaning(kTitleLean));
        underline(canvas);
        glint(canvas, {26, -14}, 14);
        glint(canvas, {312, 0}, 10);
    });
}

void windowIcon(Canvas& canvas) {
    const Path tile = roundRect(canvas.box().inset(8), 54);
    canvas.outlined(tile, radial({100, 70}, 220, hex(0x35A0FF), hex(0x0B3391)), kOutline, 3);
    canvas.clipped(tile, [&] {
        // The band is 336 long and the tile 240 wide, so its ends fall outside the clip even when
        // turned by 16 degrees.
        canvas.placed({{-20, 170}, -16}, [&] {
            canvas.outlined(rect({-30, 0, 336, 84}), kWhite, kOutline, 4);
            canvas.fill(chequers(12, 3, 28).moved({-30, 0}), hex(0x151B30));
        });
    });
    bevel(canvas, tile, 4);
    canvas.placed({{90, 58}, 0, 1.3}, [&] {
        enamel(canvas, svg(kTitleLetters.front().outline).leaning(kTitleLean));
        glint(canvas, {26, -14}, 16);
    });
}

void goggles(Canvas& canvas) {
    const Path lens =
        svg("M-30 -22 Q22 -32 72 -22 Q78 8 56 14 Q36 17 29 4 Q24 -3 18 4 Q10 18 -14 15 Q-36 10 -30 -22 Z");
    // The lens covers the inner half of this stroke, which leaves a rim 5.5 wide.
    canvas.stroke(lens, kNightTone.shaded, 11);
    canvas.fill(lens, linear({0, -28}, {14, 18}, kGoldTone.lit, kRedTone.lit));
    canvas.clipped(lens, [&] {
        canvas.fill((rect({-14, -30, 14, 50}) + rect({5, -30, 5, 50})).leaning(0.5), kWhite.alpha(0.55));
    });
}

/// The maker's mark: a cloud in a hurry.
void splash(Canvas& canvas) {
    // White at the edges, to run into the white bars that the splash puts around it.
    canvas.fill(rect(canvas.box()), kWhite);
    // The glow ends 315 from x = 320, so it has faded out 5 short of either side.
    canvas.fill(rect(canvas.box()), radial({320, 440}, 315, hex(0xCFE4FF), hex(0xCFE4FF, 0)));
    canvas.placed({{346, 410}}, [&] {
        // The two lower circles and the box reach down to y = 60, which gives the cloud a flat
        // base.
        const Path cloud =
            circle({-6, -26}, 62) + circle({64, 14}, 46) + circle({-68, 18}, 42) + rect({-68, 10, 132, 50});
        const Linear dusk = linear({-70, -80}, {80, 70}, hex(0x9FDCFF), hex(0x2F7BEA));
        canvas.soft(cloud, hex(0x2F7BEA, 0.3), 22);
        canvas.fill(cloud, dusk);
        bevel(canvas, cloud, 3);
        for (const Box trail : {Box{-164, -12, 50, 12}, Box{-186, 13, 64, 12}, Box{-152, 38, 34, 12}}) {
            canvas.fill(roundRect(trail, 6), linear({-200, 0}, {-120, 0}, hex(0x1E88FF, 0.2), hex(0x1E88FF)));
        }
        // The strap is drawn past both sides of the cloud and the clip trims it to the outline.
        // The goggles must follow, to cover its middle.
        canvas.clipped(cloud, [&] { canvas.stroke(svg("M-112 4 Q0 -16 112 4"), kNightTone.shaded, 13); });
        goggles(canvas);
        canvas.stroke(svg("M4 36 Q24 47 44 32"), kNightTone.shaded, 5);
    });
    canvas.fill(text("Nubrel", {320, 548}, 104), vertical(510, 590, kNightTone.lit, kNightTone.shaded));
    canvas.fill(text("G  A  M  E  S", {320, 624}, 26, Face::bold), hex(0x1E6FE0));
}

}  // namespace

void makeBranding(const Output& output) {
    writePictures(output, "graphic",
                  {
                      {"gui/titleVermelho.png", {580, 190}, title, Twin::doubled, Canvas::Encoding::quick},
                      {"splash/splash_logo_nb_640x960.png", {640, 960}, splash},
                      {"icon.png", {256, 256}, windowIcon, Twin::none},
                  });
}

}  // namespace assets
