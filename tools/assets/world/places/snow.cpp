/*
 * Draws the snow plots. Each scene here lays drift() first and paints the rest over it. spruce()
 * fixes the snowy colours of the trees, while the snowman and the igloo are built up from circles
 * whose painting order hides the joins. snow() pairs the scenes with their names.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Tone kSnowTone{kWhite, hex(0xA9C4E8)};
constexpr Tone kIceTone{hex(0xD9F8FF), hex(0x4FA8E8)};

void drift(Plot& plot) {
    plot.patch(kWhite.alpha(0.85));
    plot.ripples(9, hex(0x8FB0DB, 0.5));
    plot.pebbles(8, kSnowTone);
}

void spruce(Plot& plot, Point at, double radius) {
    pine(plot, at, radius, {hex(0x2F9470), hex(0x0F4747)}, {kWhite, hex(0xC4DAF5)});
}

void spruces(Plot& plot) {
    drift(plot);
    spruce(plot, {18, -46}, 26);
    spruce(plot, {-12, -2}, 36);
    spruce(plot, {24, 38}, 22);
    spruce(plot, {-16, 54}, 17);
}

void chalet(Plot& plot) {
    drift(plot);
    decking(plot, {-34, 14, 48, 24});
    // This red box is 3 units larger than the house on every side, so a red rim shows around the
    // snowy roof. It also covers the top 9 units of the deck, which is why the deck comes first.
    plot.solid(rect({-41, -47, 62, 70}), {hex(0xD1483A), hex(0x8F2420)});
    house(plot, {-38, -44, 56, 64}, kSnowTone);
    person(plot, {-12, 32});
    fence(plot, {{-38, 48}, {-24, 58}, {-8, 63}});
    spruce(plot, {28, -52}, 19);
    spruce(plot, {24, 46}, 23);
}

void rink(Plot& plot) {
    drift(plot);
    pool(plot, plot.blob({0, 8}, {43, 56}, 0.14), kWhite, kIceTone);
    // The skaters below stand on points of these tracks: the start and end of the first curve,
    // (-16, -14) and (12, 36), and the end of the second, (22, 14). Change them together.
    plot.canvas.stroke(svg("M-16 -14 C20 -30 30 6 0 10 C-32 14 -18 50 12 36 M-22 4 Q0 30 22 14"), kWhite.alpha(0.75),
                       0.9);
    plot.standing(2, [&] {
        for (const Point at : {Point{-16, -14}, {12, 36}, {22, 14}}) person(plot, at);
    });
    spruce(plot, {-22, -52}, 22);
    rock(plot, {28, 56}, 11, {kWhite, kStoneTone.shaded});
}

void snowman(Plot& plot) {
    Canvas& canvas = plot.canvas;
    const auto ball = [&](Point at, double radius) {
        plot.standing(radius / 5, [&] {
            canvas.outlined(circle(at, radius),
                            radial(at - Point{0.3, 0.4} * radius, radius * 1.5, kWhite, kSnowTone.shaded.lighter(0.2)),
                            hex(0x6485B5), 0.7);
        });
    };
    drift(plot);
    ball({-4, 30}, 24);
    // The arms are painted between the two balls: they start about 14 units from the middle ball's
    // centre, inside its radius of 18, so the ball covers their inner ends. The scarf goes under
    // the head in the same way.
    canvas.stroke(svg("M-18 10 L-40 -2 M-33 2 L-35 -7 M10 10 L32 -4 M26 0 L35 2"), kWoodTone.shaded, 2);
    ball({-4, 13}, 18);
    plot.solid(ellipse({-4, 3}, 14, 9) + roundRect({3, 6, 6, 19}, 2), kRedTone);
    ball({-4, -4}, 13);
    canvas.fill(circle({-9, -3}, 1.6) + circle({1, -3}, 1.6) + circle({-5, 18}, 1.6) + circle({-5, 25}, 1.6), kOutline);
    plot.solid(polygon({{-6.5, 1}, {-2, 0}, {-1, 10}}), {hex(0xFFA63D), hex(0xE8630F)});
    plot.solid(ellipse({-4, -14}, 13, 7.5), kNightTone);
    plot.solid(ellipse({-4, -19}, 8, 6.5), kNightTone);
    spruce(plot, {18, -50}, 24);
    spruce(plot, {-28, -46}, 17);
}

void igloo(Plot& plot) {
    Canvas& canvas = plot.canvas;
    const Point dome{-4, -26};
    const Colour joint = hex(0x6F98CF);
    drift(plot);
    plot.standing(5, [&] {
        // The tunnel goes first because the dome, which reaches down to y 8, has to cover its
        // upper end.
        canvas.outlined(roundRect({-15, -4, 22, 26}, 5), linear({-15, 0}, {7, 0}, kWhite, kSnowTone.shaded),
                        joint.darker(0.3), 0.8);
        canvas.outlined(circle(dome, 34), radial(dome - Point{10, 12}, 50, kWhite, kSnowTone.shaded), joint.darker(0.3),
                        0.8);
    });
    for (int course = 1; course <= 3; ++course) {
        const double radius = course * 9;
        canvas.stroke(circle(dome, radius), joint, 0.8);
        // The courses get 8, 12 and 16 seams, at steps of 45, 30 and 22.5 degrees. Starting each
        // course 17 degrees further on staggers the seams like bricks. The steps are exact in
        // binary, so the end of the turn is not drawn a second time.
        for (double angle = course * 17; angle < 360 + course * 17; angle += 90.0 / (course + 1)) {
            // Seams are 9 long to reach the next course, but 7 on the outermost, where 27 plus 7
            // meets the dome's edge at 34.
            canvas.stroke(line(dome + polar(radius, angle), dome + polar(radius + (course == 3 ? 7 : 9), angle)), joint,
                          0.8);
        }
    }
    canvas.fill(ellipse({-4, 20}, 7.5, 3), kNightTone.lit);
    campfire(plot, {16, 46});
    person(plot, {-4, 44});
}

void glacier(Plot& plot) {
    drift(plot);
    terraces(plot, {0, -20}, {45, 52}, 3, {kWhite, hex(0x5C8FD1)});
    crystals(plot, {16, 46}, 24, kIceTone);
    rock(plot, {-24, 46}, 14, kIceTone);
}

}  // namespace

/// Blue enough for the dashboard's white figures.
Place snow() {
    return {"snow",
            hex(0xA9C6E8),
            hex(0xB0BFE6),
            {{"spruces", spruces},
             {"chalet", chalet},
             {"rink", rink},
             {"snowman", snowman},
             {"igloo", igloo},
             {"glacier", glacier}}};
}

}  // namespace assets
