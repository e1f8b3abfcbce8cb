/*
 * Draws the volcano plots. Each scene here puts down ash() before its rocks and lava, and the
 * later shapes cover the earlier. lava() fills closed shapes and lavaFlow() strokes open courses;
 * where a scene uses both, the flows come first so that the pools hide their ends. volcano() pairs
 * the scenes with their names, and burntWood() goes by "deadwood".
 */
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
        // The gradient ends at the circle's own radius in a fully transparent ember, so each spark
        // fades out with no visible rim.
        plot.canvas.fill(circle(at, 3), Radial{at, 3, {{0, kMolten}, {0.35, kEmber}, {1, kEmber.alpha(0)}}});
    }
}

void lava(Plot& plot, const Path& shape) {
    Canvas& canvas = plot.canvas;
    canvas.blurred(6, [&] { canvas.stroke(shape, kEmber.alpha(0.7), 12); });
    canvas.outlined(shape, kMolten, hex(0x3D0F0C), 1.5);
    // The clip keeps these strokes inside the shape, so only their inner halves show: a blurred
    // ember band about 7.5 deep and a dark red edge of 1.25. The glow outside is the blurred
    // stroke painted before the fill.
    canvas.clipped(shape, [&] {
        canvas.blurred(6, [&] { canvas.stroke(shape, kEmber, 15); });
        canvas.stroke(shape, hex(0xC7240C), 2.5);
    });
}

void lavaFlow(Plot& plot, const Path& course, double width) {
    Canvas& canvas = plot.canvas;
    canvas.blurred(5, [&] { canvas.stroke(course, kEmber.alpha(0.7), width + 7); });
    // Each stroke is narrower than the one before and leaves a border of it. A width of 5 gives a
    // glow of 12, a dark bank of 7, ember at 5 and a molten core of 1.8.
    canvas.stroke(course, hex(0x7A160A), width + 2);
    canvas.stroke(course, kEmber, width);
    canvas.stroke(course, kMolten, width * 0.36);
}

void crater(Plot& plot) {
    ash(plot);
    terraces(plot, {0, -12}, {49, 58}, 3, kBasaltTone);
    // The flows begin inside the upper pool and one ends inside the lower, so both pools are
    // painted afterwards.
    lavaFlow(plot, svg("M-2 -6 C12 12 -8 24 6 40 Q12 50 4 58 M-10 -10 Q-26 0 -28 20"), 5);
    lava(plot, plot.blob({-3, -18}, {20, 23}));
    lava(plot, plot.blob({2, 58}, {17, 10}));
}

void lake(Plot& plot) {
    const Path shore = plot.blob({}, {44, 64}, 0.2);
    ash(plot);
    lava(plot, shore);
    plot.canvas.clipped(shore, [&] {
        // Plates of cooling crust, with the melt showing between them.
        for (int row = -3; row <= 3; ++row) {
            for (int column = -2; column <= 2; ++column) {
                // Alternate rows shift by half the column spacing of 22. In C++ the remainder of a
                // negative odd row is -1, so rows -3 and -1 shift left and rows 1 and 3 right,
                // which staggers them just as well. The clip trims the plates that overrun the
                // shore.
                const Point at = plot.somewhere({column * 22 + row % 2 * 11.0, row * 20.0}, {3, 3});
                const double radius = plot.dice.between(10.5, 14.5);
                const Path plate = roundPolygon(plot.ring(at, {radius, radius}, 6, 0.2), 2);
                plot.canvas.stroke(plate, kEmber.alpha(0.55), 6);
                plot.canvas.outlined(plate, radial(at, radius, hex(0x3D1A1F), hex(0x8A2412)), hex(0xDB3A0C), 1);
            }
        }
    });
    rock(plot, {26, -50}, 17, kBasaltTone);
    rock(plot, {-28, 50}, 15, kBasaltTone);
}

void fissure(Plot& plot) {
    ash(plot);
    // Each branch starts inside the main crack, which is painted next and hides the four roots.
    lavaFlow(plot, svg("M6 -34 L26 -40 L36 -28 M-8 -8 L-28 -14 L-38 -2 M8 18 L28 14 L38 26 M-4 42 L-24 48"), 2.4);
    lava(plot,
         polygon(
             {{-8, -68}, {14, -36}, {3, -10}, {19, 18}, {4, 44}, {8, 68}, {-12, 42}, {-3, 18}, {-18, -8}, {-3, -36}}));
    rock(plot, {-28, -42}, 15, kBasaltTone);
    rock(plot, {28, 48}, 14, kBasaltTone);
    rock(plot, {-28, 22}, 10, kBasaltTone);
}

void columns(Plot& plot) {
    constexpr double kRadius = 11;
    ash(plot);
    plot.canvas.soft(ellipse({}, 36, 56), kEmber, 10);
    for (int row = -3; row <= 3; ++row) {
        // Rows 3 and -3 hold two columns, other odd rows four and even rows three, 21 in all.
        // Adding 2 before the second remainder turns the -1 of a negative odd row into 1.
        const int count = row * row == 9 ? 2 : 3 + (row % 2 + 2) % 2;
        for (int i = 0; i < count; ++i) {
            // Centres each row on x -1. Rows of three fall at -22, -1 and 20 and rows of four at
            // -32.5 to 30.5, half a step apart, so the columns interlock.
            const Point at{(i - (count - 1) / 2.0) * 21 - 1, row * 18.3};
            // One draw sets both shade and height, so the taller columns are also the lighter
            // ones.
            const double height = plot.dice.between(0.25, 1);
            const Colour top = kBasaltTone.shaded.mix(kBasaltTone.lit, height);
            plot.standing(height * 3, [&] {
                // A three-pointed star whose inner and outer radii are equal has six equal
                // corners, which makes it a regular hexagon.
                emboss(plot.canvas, star(at, 3, kRadius - 0.6, kRadius - 0.6), {top, top.darker(0.25)}, 0.8);
            });
        }
    }
}

void geodes(Plot& plot) {
    const Tone amethyst{hex(0xF0A8FF), hex(0x6A28C7)};
    ash(plot);
    rock(plot, {-8, -28}, 30, kBasaltTone);
    rock(plot, {18, 38}, 22, kBasaltTone);
    // Crystals follow the rocks they grow from, and a reach of 34 on a rock of 30 lets them stick
    // out past its edge.
    crystals(plot, {-8, -28}, 34, amethyst);
    crystals(plot, {18, 36}, 26, {hex(0x9CF5FF), hex(0x1C7AD1)});
    crystals(plot, {-28, 34}, 16, amethyst);
}

void burntWood(Plot& plot) {
    ash(plot);
    lava(plot, smoothLoop({{30, -56}, {38, -30}, {20, 2}, {-4, 20}, {-14, 56}, {-34, 48}, {-28, 8}, {6, -18}}));
    rock(plot, {-34, -2}, 11, kBasaltTone);
    rock(plot, {34, 4}, 10, kBasaltTone);
    deadTree(plot, {-16, -42}, 30, hex(0xA89088));
    deadTree(plot, {20, 42}, 26, hex(0x99827D));
}

}  // namespace

Place volcano() {
    return {"volcano",
            hex(0x54303A),
            hex(0x452E4A),
            {{"crater", crater},
             {"lake", lake},
             {"fissure", fissure},
             {"columns", columns},
             {"geodes", geodes},
             {"deadwood", burntWood}}};
}

}  // namespace assets
