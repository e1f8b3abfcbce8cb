/*
 * Draws the water plots: islands, boats and decks over the sea. island() lays the shallows itself,
 * so the scenes built on it must not do so again; huts() calls shallows() directly, and the two
 * boat scenes draw ripples alone. boat() paints wake, hull and deck, then calls back into the
 * scene for the fittings, which are drawn in the boat's own coordinates and so move, turn and
 * scale with it. coast() pairs each scene with its name.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Colour kFoam = hex(0xFFFFFF, 0.55);

void shallows(Plot& plot) {
    plot.patch(hex(0x8CF5E4, 0.5));
    plot.ripples(12, kFoam);
}

void island(Plot& plot, Point at, Point radii) {
    shallows(plot);
    const Path shore = plot.blob(at, radii, 0.14);
    // Both strokes are centred on the shore and the sand painted last covers their inner halves,
    // so 6.5 units of pale and 2.5 of bright foam show outside it. One path serves all three
    // steps, which keeps foam and sand on the same outline.
    plot.canvas.stroke(shore, kWhite.alpha(0.25), 13);
    plot.canvas.stroke(shore, kWhite.alpha(0.9), 5);
    plot.canvas.outlined(shore, radial(at, radii.y, hex(0xFFF0C2), hex(0xF2D48F)), hex(0xDBB86E), 1.2);
}

/// Bow up, with its wake; `fittings` draws what stands on the deck.
void boat(Plot& plot, const Placement& placement, Tone paint, const Canvas::Steps& fittings) {
    Canvas& canvas = plot.canvas;
    const Path hull = svg("M0 -40 C13 -26 16 0 12 28 H-12 C-16 0 -13 -26 0 -40 Z");
    canvas.placed(placement, [&] {
        canvas.fill(svg("M0 -43 Q20 -24 27 66 H-27 Q-20 -24 0 -43 Z"), vertical(-40, 66, kFoam, kFoam.alpha(0)));
        canvas.stroke(svg("M-8 28 L-13 62 M0 28 V68 M8 28 L13 62"), vertical(28, 68, kWhite, kFoam.alpha(0)), 3);
        plot.standing(3, [&] { plot.solid(hull, paint); });
        // The deck is the hull's own outline shrunk, so it follows any change to the hull. Its
        // length runs from y -34.4 to 24.1 inside -40 to 28, and the paint left uncovered forms
        // the rim.
        canvas.fill(hull.scaled(0.74, 0.86), kWoodTone.lit.lighter(0.25));
        fittings();
    });
}

void palms(Plot& plot) {
    island(plot, {}, {44, 66});
    rock(plot, {-22, 42}, 9);
    plot.solid(star({-24, 16}, 5, 5.5, 2.3), kTileTone);
    palm(plot, {-10, -32}, 34);
    palm(plot, {16, 28}, 29);
}

void beach(Plot& plot) {
    island(plot, {}, {46, 68});
    for (const Placement towel : {Placement{{14, -24}, 15}, {{-20, 16}, -12}, {{-4, 44}, 70}}) {
        plot.canvas.placed(towel, [&] {
            const Colour cloth = brightColour(plot.dice);
            plot.solid(rect({-6, -12, 12, 24}), {cloth, cloth.darker(0.1)});
            // Four stripes of 2 with gaps of 3.3 take 17.9 units from y -9, which leaves about 3
            // plain units at either end of the towel.
            plot.canvas.dash(line({0, -9}, {0, 12}), kWhite.alpha(0.8), 12, 2, 3.3);
        });
    }
    canopy(plot, {-12, -34}, 20, kRedTone.lit, kWhite);
    canopy(plot, {16, 16}, 19, kBlueTone.lit, kGoldTone.lit);
    canopy(plot, {-28, -6}, 4.5, kGreenTone.lit, kWhite);
    person(plot, {-8, -4});
}

void yacht(Plot& plot) {
    Canvas& canvas = plot.canvas;
    plot.ripples(14, kFoam);
    boat(plot, {{-4, -16}, 12, 1.3}, kSteelTone, [&] {
        plot.solid(roundRect({-6, -6, 12, 20}, 4), kSteelTone);
        plot.standing(4, [&] {
            plot.solid(svg("M0 -39 Q32 -34 27 -8 Q14 -20 0 -16 Z"), kRedTone);
            plot.solid(svg("M0 -12 Q32 -4 22 26 Q12 4 0 -8 Z"), kSteelTone);
        });
        canvas.stroke(line({0, -11}, {21, 26}), kWoodTone.shaded, 1.2);
        // Painted after the boom to cover its inner end, which starts at the same point.
        plot.solid(circle({0, -11}, 2), kWoodTone);
        person(plot, {-3, 19});
    });
}

void speedboats(Plot& plot) {
    // One set of fittings serves both boats. It runs only when boat() calls it, inside that boat's
    // placement, so it comes out at 0.95 and then at 0.85 of the size given here.
    const auto cockpit = [&] {
        plot.solid(svg("M0 -35 Q9 -24 10.5 -6 H-10.5 Q-9 -24 0 -35 Z"), kSteelTone);
        plot.solid(svg("M-10 -3 Q0 -17 10 -3 L9 1 Q0 -7 -9 1 Z"), {hex(0x8FE0FF), hex(0x1A4A9C)});
        plot.solid(roundRect({-4, 24, 8, 9}, 2), kNightTone);
        person(plot, {-4, 7});
        person(plot, {4, 14});
    };
    plot.ripples(14, kFoam);
    boat(plot, {{-20, -32}, -6, 0.95}, kRedTone, cockpit);
    boat(plot, {{24, 14}, 5, 0.85}, kGoldTone, cockpit);
}

void lighthouse(Plot& plot) {
    const Point tower{-2, -22};
    island(plot, {}, {44, 64});
    // The grass is smaller than the island by about 11 units at the sides, and that margin is the
    // visible beach.
    plot.canvas.fill(plot.blob({0, -4}, {33, 48}), hex(0x7CC455));
    for (const Point at : {Point{-32, 22}, {30, -40}, {-28, -48}, {28, 44}}) rock(plot, at, 12);
    house(plot, {-18, 14, 36, 28}, {hex(0x6FB4F5), hex(0x1F54A8)});
    plot.standing(8, [&] { plot.solid(circle(tower, 24), kSteelTone); });
    plot.canvas.stroke(circle(tower, 19), kRedTone.lit, 4.5);
    // The beam is a 40-degree wedge closed at the tower's centre, and its gradient reaches zero at
    // the wedge's own radius of 52. The lamp painted next hides the point of the wedge.
    plot.canvas.fill(arc(tower, 52, 300, 340).lineTo(tower).close(),
                     radial(tower, 52, hex(0xFFF7A8), hex(0xFFF7A8, 0)));
    plot.solid(circle(tower, 13), kGoldTone);
    canopy(plot, tower, 10, kRedTone.lit, kRedTone.shaded);
}

void huts(Plot& plot) {
    shallows(plot);
    decking(plot, {-9, -40, 14, 108});
    decking(plot, {-34, -66, 64, 56});
    decking(plot, {0, 18, 42, 40});
    canopy(plot, {-4, -40}, 27, hex(0xEBC36B), hex(0xD9A94F));
    canopy(plot, {24, 36}, 18, hex(0xEBC36B), hex(0xD9A94F));
    boat(plot, {{-26, 28}, -5, 0.6}, kGreenTone, [&] {
        // Dashes of 5 with gaps of 10 along 36 units give three benches, starting at y -14, 1 and
        // 16.
        plot.canvas.dash(line({0, -14}, {0, 22}), kWoodTone.shaded, 19, 5, 10);
    });
    person(plot, {-2, 6});
}

}  // namespace

/// The road crosses a lagoon.
Place coast() {
    return {"coast",
            hex(0x1AA9C9),
            hex(0x1C93CF),
            {{"palms", palms},
             {"beach", beach},
             {"yacht", yacht},
             {"speedboats", speedboats},
             {"lighthouse", lighthouse},
             {"huts", huts}}};
}

}  // namespace assets
