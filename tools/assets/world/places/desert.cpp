/*
 * Draws the desert plots. Each scene here calls sand() first, since its patch, ripples and pebbles
 * are the ground that the rest is painted over. Pyramids, bones and ruins are built in this code
 * from plain shapes, while the other scenes mostly arrange shared plants, canopies and pools.
 * desert() pairs the scenes with their names.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Tone kSandstoneTone{hex(0xFFEAB3), hex(0xB0752F)};

void sand(Plot& plot) {
    plot.patch(hex(0xFFE6A3, 0.4));
    plot.ripples(14, hex(0xA8702A, 0.35));
    plot.pebbles(9, kSandstoneTone);
}

void pyramid(Plot& plot, Point at, double half) {
    Canvas& canvas = plot.canvas;
    const Box foot{at.x - half, at.y - half, 2 * half, 2 * half};
    // The height follows the size, so a half-width of 39 stands 6.5 high and one of 11 about 1.8.
    plot.standing(half / 6, [&] { canvas.outlined(rect(foot), kSandstoneTone.shaded, hex(0x70451A), 0.8); });
    for (int angle = 0; angle < 360; angle += 90) {
        // One face is the right-hand quarter of the footprint, from the centre to the two right
        // corners, and four quarter turns fill the square. It is built around the origin, so it
        // has to be scaled and turned before it is moved.
        const Path face = polygon({{}, {half, -half}, {half, half}});
        canvas.fill(face.rotated(angle).moved(at), facing(kSandstoneTone, angle + 20));
        canvas.fill(face.scaled(0.2).rotated(angle).moved(at), facing({hex(0xFFF06B), hex(0xD98200)}, angle + 20));
    }
    // The golden cap reaches 0.2 of the half-width from the centre, so the courses stop at an
    // inset of 0.8, where it begins. A half-width of 39 gets seven lines, at 4 to 28, and one of
    // 11 gets two.
    for (double course = 4; course < half * 0.8; course += 4)
        canvas.stroke(rect(foot.inset(course)), hex(0x70451A, 0.25), 0.7);
}

void pyramids(Plot& plot) {
    sand(plot);
    pyramid(plot, {-4, -22}, 39);
    pyramid(plot, {20, 46}, 18);
    pyramid(plot, {-22, 42}, 11);
}

void oasis(Plot& plot) {
    sand(plot);
    // The last argument replaces the water tone that pool() uses when none is given. Rock and
    // palms come after the pool so that they can overlap its bank.
    pool(plot, plot.blob({0, 4}, {38, 48}), hex(0x8FBF4D), {hex(0x7DF0DC), hex(0x149CC9)});
    rock(plot, {-26, 44}, 10, kSandstoneTone);
    palm(plot, {-18, -42}, 30);
    palm(plot, {26, -28}, 21);
    palm(plot, {18, 44}, 27);
}

void cacti(Plot& plot) {
    sand(plot);
    rock(plot, {20, -44}, 19, kSandstoneTone);
    agave(plot, {-22, -36}, 22);
    barrelCactus(plot, {8, 2}, 18);
    barrelCactus(plot, {-20, 16}, 11);
    barrelCactus(plot, {30, 24}, 9);
    agave(plot, {0, 50}, 20);
}

void bones(Plot& plot) {
    Canvas& canvas = plot.canvas;
    const Tone ivory{kWhite, hex(0xE6D8BA)};
    sand(plot);
    plot.standing(2.5, [&] {
        canvas.placed({{0, -4}, 14}, [&] {
            canvas.mirrored([&] {
                for (int rib = 0; rib < 6; ++rib) {
                    // The ribs swell and then taper: the sizes are 0.91, 0.99, 0.99, 0.91, 0.75
                    // and 0.51 from the skull down.
                    const double size = 1 - (rib - 1.5) * (rib - 1.5) * 0.04;
                    plot.solid(svg("M0 -2 Q24 -8 28 10 Q20 -2 0 2 Z").scaled(size).moved({0, -22.0 + rib * 10}), ivory);
                }
                plot.solid(svg("M7 -42 Q26 -42 24 -64 Q20 -49 6 -49 Z"), ivory);
            });
            // The joints are 6 units tall and set 6.3 apart, so a thin gap shows between them, and
            // their half-width shrinks from 4.4 to 1.88 at the tail. They are painted after the
            // ribs to cover the roots.
            for (int joint = 0; joint < 15; ++joint)
                plot.solid(ellipse({0, -28.0 + joint * 6.3}, 4.4 - joint * 0.18, 3), ivory);
            plot.solid(svg("M-5 -64 Q0 -68 5 -64 L11 -44 Q11 -32 0 -32 Q-11 -32 -11 -44 Z"), ivory);
            canvas.fill(ellipse({-5, -44}, 2.6, 3.6) + ellipse({5, -44}, 2.6, 3.6) + ellipse({0, -59}, 1.4, 3),
                        hex(0x5C3D1E));
        });
    });
    barrelCactus(plot, {26, 50}, 10);
}

void bazaar(Plot& plot) {
    sand(plot);
    for (const Box rug : {Box{8, -8, 32, 20}, Box{-40, 34, 22, 30}}) {
        plot.solid(rect(rug), {hex(0xD1384A), hex(0x8F1F3D)});
        plot.canvas.dash(rect(rug.inset(2.5)), kGoldTone.lit, 1.3, 2, 1.2);
        plot.canvas.outlined(star(rug.centre(), 4, 6, 3.5), hex(0x2BB8C4), kGoldTone.lit, 0.7);
    }
    canopy(plot, {-14, -38}, 31, hex(0xE0453A), hex(0xFFF4DC));
    canopy(plot, {18, 42}, 24, hex(0x1F9BC2), hex(0xFFF4DC));
    campfire(plot, {-18, 12});
    palm(plot, {28, -48}, 19);
}

void ruins(Plot& plot) {
    Canvas& canvas = plot.canvas;
    const Tone marble{hex(0xFFFBEE), hex(0xCFAE78)};
    sand(plot);
    // The widest step has to be painted first, because each smaller one lies on top of it: 82 by
    // 108, then 74 by 100, then 66 by 92.
    for (const double step : {0.0, 4.0, 8.0}) {
        plot.standing(1.5, [&] {
            plot.solid(roundRect(Box{-43, -64, 82, 108}.inset(step), 2), {hex(0xF7DDA6), hex(0xDBB26B)});
        });
    }
    const Point mosaic{-2, -20};
    canvas.fill(circle(mosaic, 14), hex(0x2B9BB0));
    canvas.dash(circle(mosaic, 16), hex(0xB8502E), 2.5, 3, 1.2);
    canvas.fill(star(mosaic, 8, 12, 5), kGoldTone.lit);
    for (const Point at : {Point{-27, -47}, {23, -47}, {-27, -22}, {23, -22}, {-27, 3}, {-27, 28}}) {
        plot.standing(6, [&] { plot.solid(circle(at, 6.5), marble); });
    }
    // The beam comes after the columns because it rests on the two at y -47 and hides most of
    // them.
    plot.standing(6, [&] { plot.solid(rect({-34, -53, 64, 11}), marble); });
    for (const Placement drum : {Placement{{20, 6}, 40}, {{6, 20}, 55}, {{16, 48}, -15}}) {
        canvas.placed(drum, [&] {
            plot.standing(2.5, [&] { plot.solid(roundRect({-6, -8, 12, 16}, 1.5), marble); });
            canvas.stroke(svg("M-3 -7 V7 M0 -7 V7 M3 -7 V7"), marble.shaded, 0.8);
        });
    }
    rock(plot, {34, 34}, 8, kSandstoneTone);
    palm(plot, {-22, 52}, 23);
}

}  // namespace

Place desert() {
    return {"desert",
            hex(0xDBAA55),
            hex(0xD99A52),
            {{"pyramids", pyramids},
             {"oasis", oasis},
             {"cacti", cacti},
             {"bones", bones},
             {"bazaar", bazaar},
             {"ruins", ruins}}};
}

}  // namespace assets
