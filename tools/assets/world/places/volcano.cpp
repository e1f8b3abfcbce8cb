#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Tone kBasaltTone{hex(0x8C7B8F), hex(0x221A29)};
constexpr Colour kEmber = hex(0xFF5A14);
constexpr Colour kMolten = hex(0xFFE45C);

void ash(Plot& plot) {
    plot.patch(hex(0x140A12, 0.4));
    plot.pebbles(14, kBasaltTone);
    for (int i = 0; i < 12; ++i) {
        const Point at = plot.somewhere();
        plot.canvas.fill(circle(at, 3), Radial{at, 3, {{0, kMolten}, {0.35, kEmber}, {1, kEmber.alpha(0)}}});
    }
}

void lava(Plot& plot, const Path& shape) {
    Canvas& canvas = plot.canvas;
    canvas.blurred(6, [&] { canvas.stroke(shape, kEmber.alpha(0.7), 12); });
    canvas.outlined(shape, kMolten, hex(0x3D0F0C), 1.5);
    canvas.clipped(shape, [&] {
        canvas.blurred(6, [&] { canvas.stroke(shape, kEmber, 15); });
        canvas.stroke(shape, hex(0xC7240C), 2.5);
    });
}

void lavaFlow(Plot& plot, const Path& course, double width) {
    Canvas& canvas = plot.canvas;
    canvas.blurred(5, [&] { canvas.stroke(course, kEmber.alpha(0.7), width + 7); });
    canvas.stroke(course, hex(0x7A160A), width + 2);
    canvas.stroke(course, kEmber, width);
    canvas.stroke(course, kMolten, width * 0.36);
}

void crater(Plot& plot) {
    ash(plot);
    terraces(plot, {0, -12}, {49, 58}, 3, kBasaltTone);
    lavaFlow(plot, svg("M-2 -6 C12 12 -8 24 6 40 Q12 50 4 58 M-10 -10 Q-26 0 -28 20"), 5);
    lava(plot, plot.blob({-3, -18}, {20, 23}));
    lava(plot, plot.blob({2, 58}, {17, 10}));
}

void lake(Plot& plot) {
    ash(plot);
    lava(plot, plot.blob({}, {42, 62}, 0.25));
    for (const Point at : {Point{-10, -20}, {14, 8}, {-8, 28}}) rock(plot, at, plot.dice.between(5, 10), kBasaltTone);
    for (const Point at : {Point{10, -26}, {-16, 4}, {10, 34}}) plot.canvas.stroke(circle(at, 3), kEmber, 1.2);
    rock(plot, {26, -50}, 17, kBasaltTone);
    rock(plot, {-28, 50}, 15, kBasaltTone);
}

void fissure(Plot& plot) {
    ash(plot);
    lavaFlow(plot, svg("M6 -34 L26 -40 L36 -28 M-8 -8 L-28 -14 L-38 -2 M8 18 L28 14 L38 26 M-4 42 L-24 48"), 2.4);
    lava(plot, polygon({{-8, -68}, {14, -36}, {3, -10}, {19, 18}, {4, 44}, {8, 68}, {-12, 42}, {-3, 18}, {-18, -8}, {-3, -36}}));
    rock(plot, {-28, -42}, 15, kBasaltTone);
    rock(plot, {28, 48}, 14, kBasaltTone);
    rock(plot, {-28, 22}, 10, kBasaltTone);
}

void columns(Plot& plot) {
    constexpr double kRadius = 11;
    ash(plot);
    plot.canvas.soft(ellipse({}, 36, 56), kEmber, 10);
    for (int row = -3; row <= 3; ++row) {
        const int count = row * row == 9 ? 2 : 3 + (row % 2 + 2) % 2;
        for (int i = 0; i < count; ++i) {
            const Point at{(i - (count - 1) / 2.0) * 21 - 1, row * 18.3};
            const double height = plot.dice.between(0.25, 1);
            const Colour top = kBasaltTone.shaded.mix(kBasaltTone.lit, height);
            plot.standing(height * 3, [&] { emboss(plot.canvas, star(at, 3, kRadius - 0.6, kRadius - 0.6), {top, top.darker(0.25)}, 0.8); });
        }
    }
}

void geodes(Plot& plot) {
    const Tone amethyst{hex(0xF0A8FF), hex(0x6A28C7)};
    ash(plot);
    rock(plot, {-8, -28}, 30, kBasaltTone);
    rock(plot, {18, 38}, 22, kBasaltTone);
    crystals(plot, {-8, -28}, 34, amethyst);
    crystals(plot, {18, 36}, 26, {hex(0x9CF5FF), hex(0x1C7AD1)});
    crystals(plot, {-28, 34}, 16, amethyst);
}

void burntWood(Plot& plot) {
    ash(plot);
    lava(plot, plot.blob({22, -4}, {19, 22}));
    deadTree(plot, {-12, -38}, 35, hex(0x9C8F94));
    deadTree(plot, {-8, 38}, 33, hex(0x857880));
    rock(plot, {30, 46}, 11, kBasaltTone);
}

}  // namespace

Place volcano() {
    return {"volcano", hex(0x54303A), hex(0x452E4A),
            {{"crater", crater}, {"lake", lake}, {"fissure", fissure}, {"columns", columns}, {"geodes", geodes}, {"deadwood", burntWood}}};
}

}  // namespace assets
