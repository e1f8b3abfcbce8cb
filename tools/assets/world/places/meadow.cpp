/*
 * Draws the meadow plots. Each scene defined here starts with lawn(), whose patch, tufts and white
 * flowers lie under all that follows. Trees, ponds and fences come from shared helpers, while hay
 * bales, tulips, windmill sails and sheep are composed in place from simple shapes. meadow() pairs
 * the scenes with their names and, like city(), also lists grandstand.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Tone kBlossomTone{hex(0xFFD6E6), hex(0xDB5C96)};
constexpr Tone kHayTone{hex(0xFFE27A), hex(0xD19A2A)};

void lawn(Plot& plot) {
    plot.patch(hex(0xC6F06B, 0.3));
    plot.tufts(22);
    plot.flowers(12, kWhite);
}

void oaks(Plot& plot) {
    lawn(plot);
    tree(plot, {18, -46}, 22);
    tree(plot, {-6, 0}, 37);
    tree(plot, {20, 48}, 18);
    tree(plot, {-20, 55}, 10);
}

void orchard(Plot& plot) {
    lawn(plot);
    plot.flowers(26, kBlossomTone.lit);
    tree(plot, {-14, -38}, 29, kBlossomTone);
    tree(plot, {-28, 14}, 14);
    tree(plot, {12, 32}, 31, kBlossomTone);
}

void pond(Plot& plot) {
    lawn(plot);
    pool(plot, plot.blob({0, 10}, {43, 56}), hex(0xD9C98A));
    for (const Point at : {Point{-14, 30}, {-2, 42}, {18, 0}}) {
        // The arc covers 320 degrees and is closed through the centre, which leaves the 40-degree
        // notch of a lily pad.
        plot.solid(arc(at, 6, 20, 340).lineTo(at).close(), kLeafTone);
        plot.canvas.fill(star(at - Point{2, 1}, 6, 3.2, 1.8), kBlossomTone.lit);
    }
    decking(plot, {-44, -2, 32, 16});
    person(plot, {-18, 6});
    rock(plot, {28, 50}, 9);
    tree(plot, {16, -48}, 23);
}

void farm(Plot& plot) {
    lawn(plot);
    plot.canvas.fill(plot.blob({0, 18}, {42, 44}), hex(0xD6B978, 0.85));
    house(plot, {-42, -60, 52, 76}, kTileTone);
    canopy(plot, {30, -36}, 15, hex(0xD6DEEA), hex(0xB5C1D4));
    for (const Point at : {Point{-22, 38}, {-2, 46}, {24, 24}}) {
        plot.standing(3, [&] { plot.solid(circle(at, 8), kHayTone); });
        // Two open turns suggest rolled hay. Each sweeps 300 degrees, and the inner one starts 120
        // degrees later, so its end is written as 420 rather than wrapped to 60 to keep the sweep
        // running forward.
        plot.canvas.stroke(arc(at, 5.3, 0, 300) + arc(at, 2.5, 120, 420), kHayTone.shaded, 0.9);
    }
    fence(plot, {{-36, 58}, {-18, 64}, {0, 66}, {18, 62}, {34, 52}, {42, 36}});
}

void windmill(Plot& plot) {
    Canvas& canvas = plot.canvas;
    lawn(plot);
    plot.solid(roundRect({-42, 2, 82, 64}, 6), {hex(0x9A6A3C), hex(0x7A4E2A)});
    // One step short of the first row, because the loop adds 11.3 before it draws. The seven rows
    // then fall at x -35 to 32.8, inside the bed's -42 to 40.
    double x = -46.3;
    for (const Colour tulip :
         {kRedTone.lit, kGoldTone.lit, kBlossomTone.lit, hex(0xB866F0), kWhite, hex(0xFF8A2B), kRedTone.lit}) {
        x += 11.3;
        canvas.stroke(line({x, 9}, {x, 59}), hex(0x2F8F3C), 8);
        // The blooms swing 1.6 to either side in turn, and thirteen at 4.2 apart run from y 9 to
        // 59.4, the length of the green row.
        for (int i = 0; i < 13; ++i) canvas.fill(circle({x + (i % 2 == 0 ? -1.6 : 1.6), 9 + i * 4.2}, 2.1), tulip);
    }
    canopy(plot, {-2, -34}, 18, hex(0xC9503A), hex(0xB5432F));
    plot.standing(5, [&] {
        // Gives four sails, at 30, 120, 210 and 300 degrees. The canopy, the sails and the hub all
        // repeat the point (-2, -34), so they have to be moved together. Multiplying by 1.0 avoids
        // narrowing an int inside the braces.
        for (int angle = 30; angle < 390; angle += 90) {
            canvas.placed({{-2, -34}, 1.0 * angle}, [&] {
                plot.solid(rect({10, 0, 30, 10}), kSteelTone);
                canvas.dash(line({15, 5}, {40, 5}), kWoodTone.shaded.alpha(0.6), 10, 0.7, 4.3);
                canvas.stroke(line({}, {41, 0}), kWoodTone.shaded, 2.2);
            });
        }
        plot.solid(circle({-2, -34}, 4), kWoodTone);
    });
}

void pasture(Plot& plot) {
    constexpr Colour kFace = hex(0x39323A);
    lawn(plot);
    for (const Placement sheep :
         {Placement{{-18, -16}, 30}, {{18, -2}, 150}, {{-12, 20}, -40}, {{14, 40}, 200, 0.75}}) {
        plot.standing(2.5, [&] {
            plot.canvas.placed(sheep, [&] {
                Path fleece = ellipse({}, 8, 6);
                // Nine curls of radius 3.2 on the ring make the edge of the fleece bumpy. They
                // join the body in one path, so a single gradient spans the whole fleece.
                for (const Point curl : plot.ring({}, {7.5, 5}, 9, 0.05)) fleece += circle(curl, 3.2);
                plot.canvas.outlined(fleece, radial({}, 12, kWhite, hex(0xDDE2EA)), hex(0x77808F), 0.6);
                // The head lies towards positive x, so the angle in each placement is the way that
                // sheep faces.
                plot.canvas.fill(ellipse({11.5, 0}, 4, 2.8) + ellipse({10, 0}, 1.2, 5), kFace);
            });
        });
    }
    fence(plot, plot.ring({-1, 6}, {46, 62}, 14, 0.04), kSteelTone);
    // Painted after the fence so that the crown covers the part running behind it.
    tree(plot, {16, -50}, 22);
}

}  // namespace

Place meadow() {
    return {"meadow",
            hex(0x63B446),
            hex(0x84B83E),
            {{"oaks", oaks},
             {"orchard", orchard},
             {"pond", pond},
             {"farm", farm},
             {"windmill", windmill},
             {"pasture", pasture},
             {"stand", grandstand}}};
}

}  // namespace assets
