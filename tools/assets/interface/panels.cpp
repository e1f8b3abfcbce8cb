/*
 * Paints the large backdrops of the interface: the page background, the title ribbon, the
 * translucent panels, the turntable and the sunburst. Most are built in layers, from a base
 * gradient up through faint patterns to edges and highlights, so the order of the calls decides
 * what shows. Symmetrical pictures move the origin to an axis or a centre first and work outwards
 * from there. The panels and the sunburst measure their canvas, while the other drawings rely on
 * the sizes in makePanels.
 */
#include "assets/dice.hpp"
#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

constexpr Colour kPanel = hex(0x101A36, 0.85);
constexpr Colour kSkyLight = hex(0x6DB4FF);

void speedLines(Canvas& canvas) {
    Dice dice(4);
    canvas.placed({canvas.box().centre(), -28}, [&] {
        // Bands of 1400 still cross the whole picture once turned, since half the diagonal of 640
        // by 960 is about 577.
        for (const Box band : {Box{-700, -250, 1400, 120}, Box{-700, -112, 1400, 26}, Box{-700, 190, 1400, 170}}) {
            canvas.fill(rect(band), kSkyLight.alpha(0.035));
        }
        for (double y = -520; y < 520; y += dice.between(12, 34)) {
            // Braces evaluate their items from left to right, so the dice are thrown for left,
            // width and height in that order. An extra throw anywhere in the loop changes every
            // streak after it.
            const Box streak{dice.between(-620, 220), y, dice.between(180, 460), dice.between(1.5, 5)};
            const Colour head = kSkyLight.alpha(dice.between(0.06, 0.2));
            canvas.fill(roundRect(streak, 3), linear({streak.left, 0}, {streak.right(), 0}, head.alpha(0), head));
        }
    });
}

/// Chequers that dwindle away from the edge along y = 0.
void chequeredEdge(Canvas& canvas) {
    constexpr double kSide = 24;
    constexpr int kRows = 6;
    for (int row = 0; row < kRows; ++row) {
        const double share = 1 - static_cast<double>(row) / kRows;
        // Starting at column -2 or -1 and running up to 30 leaves spare squares beyond both sides
        // of the 640 wide picture, so the lean opens no gap there.
        for (int column = row % 2 - 2; column < 30; column += 2) {
            // The inset grows by 1.3 a row: the first row keeps squares of 24, and the sixth loses
            // 6.5 on each side and is left with 11.
            const Box square = Box{column * kSide, row * kSide, kSide, kSide}.inset(row * 1.3);
            canvas.fill(rect(square).leaning(0.3), hex(0xBFD9FF, 0.11 * share));
        }
    }
}

void background(Canvas& canvas) {
    const Path all = rect(canvas.box());
    canvas.fill(all, Linear{{0, 0}, {0, 960}, {{0, kNightTone.shaded}, {0.4, kNightTone.lit}, {1, kNightTone.shaded}}});
    canvas.fill(all, radial({300, 370}, 420, hex(0x2F7BEA, 0.3), hex(0x2F7BEA, 0)));
    speedLines(canvas);
    chequeredEdge(canvas);
    // A half turn about the bottom right corner takes (x, y) to (640 - x, 960 - y), so the same
    // pattern dwindles upwards from the bottom edge.
    canvas.placed({{640, 960}, 180}, [&] { chequeredEdge(canvas); });
}

void ribbon(Canvas& canvas) {
    const Path band = roundRect({-204, 4, 408, 68}, 6);
    canvas.placed({{240, 0}}, [&] {
        canvas.shadowed({0, 2}, 2, kDropShadow, [&] {
            canvas.mirrored([&] {
                // The tail starts at x = 180, behind the band's end at 204, so it must be painted
                // before the band.
                emboss(canvas, roundPolygon({{180, 18}, {238, 18}, {224, 48}, {238, 79}, {180, 79}}, 3),
                       {hex(0xC81A24), hex(0x800B14)});
                // The fold's upper edge at y = 70 is tucked under the band, which reaches down to
                // 72.
                canvas.fill(polygon({{180, 70}, {204, 70}, {180, 79}}), hex(0x45060C));
            });
        });
        canvas.shadowed({0, 2}, 3, kDropShadow, [&] { emboss(canvas, band, kRedTone); });
        canvas.clipped(band, [&] {
            canvas.fill(rect({-204, 4, 408, 32}), vertical(4, 36, kWhite.alpha(0.16), kWhite.alpha(0.03)));
            canvas.mirrored([&] {
                canvas.fill(chequers(5, 4, 13).moved({139, 12}),
                            linear({139, 0}, {204, 0}, kOutline.alpha(0), kOutline.alpha(0.3)));
                // Butt caps end each half exactly on the axis. Longer caps would overlap their
                // mirror image there, and the translucent gold would show a brighter spot.
                for (const double y : {11.0, 65.0})
                    canvas.stroke(line({0, y}, {204, y}), hex(0xFFD76A, 0.85), 1.5, Cap::butt);
            });
        });
    });
}

Drawing panel(double opacity) {
    return [opacity](Canvas& canvas) {
        // Insetting by 1 keeps the whole of the border's width of 2 inside the picture.
        const Box box = canvas.box().inset(1);
        const Path shape = roundRect(box, 24);
        canvas.fill(shape, kPanel.alpha(opacity));
        canvas.fill(shape, vertical(0, 70, kSkyLight.alpha(0.1), kSkyLight.alpha(0)));
        canvas.stroke(shape, vertical(0, box.bottom(), hex(0xB5D3FF, 0.6), hex(0x6D94D6, 0.3)), 2);
    };
}

void turntable(Canvas& canvas) {
    const Colour neon = hex(0x45C2FF);
    canvas.placed({canvas.box().centre()}, [&] {
        // The disc of radius 156 covers the inner part of this glow, so it shows only from there
        // out to 180, where it has faded away.
        canvas.fill(circle({}, 180),
                    Radial{{}, 180, {{0.8, neon.alpha(0.5)}, {0.9, neon.alpha(0.14)}, {1, neon.alpha(0)}}});
        canvas.outlined(circle({}, 156), linear({-110, -110}, {110, 110}, hex(0xC9D8F2), hex(0x3C4C75)), kOutline, 1.5);
        canvas.fill(circle({}, 152), hex(0x0C1430));
        for (int lamp = 0; lamp < 12; ++lamp) {
            // Each lamp takes 22 of its 30 degrees, which leaves gaps of 8 centred on the
            // multiples of 30, in line with the spokes.
            const Path strip = arc({}, 145.5, lamp * 30 + 4, lamp * 30 + 26);
            canvas.stroke(strip, neon.alpha(0.25), 8);
            canvas.stroke(strip, neon.lighter(0.5), 3);
        }
        const Path floor = circle({}, 138);
        // The light's centre lies up and to the left by about 36, and 138 + 36 stays within the
        // radius of 175, so the gradient spans the whole floor.
        canvas.fill(floor, Radial{{-22, -28}, 175, {{0, hex(0xA9BCDF)}, {0.55, hex(0x62789F)}, {1, hex(0x2C3C66)}}});
        for (int spoke = 0; spoke < 12; ++spoke) {
            canvas.stroke(line(polar(62, spoke * 30), polar(137, spoke * 30)), kOutline.alpha(0.14), 1);
        }
        for (const double radius : {62.0, 120.0}) canvas.stroke(circle({}, radius), kWhite.alpha(0.16), 1.5);
        bevel(canvas, floor, 1.5);
    });
}

/// A sunburst, to stand behind good news.
void rays(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    const Colour light = hex(0xFFD95A);
    Path wedges;
    for (int angle = 0; angle < 360; angle += 24) {
        wedges += polygon({centre, centre + polar(centre.x, angle), centre + polar(centre.x, angle + 12)});
    }
    // The wedges end in straight edges that come as close as 240 * cos 6°, about 238.7, to the
    // centre. Fading out at 238 hides those edges.
    canvas.fill(wedges, radial(centre, centre.x - 2, light.alpha(0.6), light.alpha(0)));
    canvas.fill(rect(canvas.box()), radial(centre, centre.x / 2, light.alpha(0.5), light.alpha(0)));
}

}  // namespace

void makePanels(const Output& output) {
    writePictures(output, "graphic/gui",
                  {
                      // The title and the hub open with it.
                      {"background.png", {640, 960}, background, Twin::doubled, Canvas::Encoding::quick},
                      {"ribbon.png", {480, 84}, ribbon},
                      {"pannel_02.png", {592, 300}, panel(kPanel.a)},
                      {"privacyPolicy.png", {592, 642}, panel(kPanel.a)},
                      // The leaderboard's rows scroll under this one.
                      {"painelShowScore.png", {592, 300}, panel(0.16)},
                      {"turntable.png", {360, 360}, turntable},
                      {"rays.png", {480, 480}, rays, Twin::none},
                  });
}

}  // namespace assets
