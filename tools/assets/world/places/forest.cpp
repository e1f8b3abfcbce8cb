/*
 * Draws the forest plots. Each scene here lays undergrowth() first and then sets trees, buildings
 * or props on it, with the later ones overlapping the earlier. fir(), toadstool() and timber() fix
 * the colours and proportions that the scenes share, so a change to one shows wherever it is used.
 * forest() pairs the scenes with their names.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

void undergrowth(Plot& plot) {
    plot.patch(hex(0x14472C, 0.35));
    plot.tufts(26);
    plot.pebbles(5, kStoneTone);
}

void fir(Plot& plot, Point at, double radius) {
    pine(plot, at, radius, {hex(0x3FA35A), hex(0x0F4A34)}, {hex(0xA5E06E), hex(0x2E8A4A)});
}

void toadstool(Plot& plot, Point at, double radius) {
    plot.standing(2, [&] { plot.solid(circle(at, radius), kRedTone); });
    // The spots scale with the cap: a radius of 6 puts five spots of radius 1 on a ring of 3.6,
    // shifted a little by the last argument.
    for (const Point spot : plot.ring(at, Point{radius, radius} * 0.6, 5, 0.3))
        plot.canvas.fill(circle(spot, radius / 6), kWhite);
}

void timber(Plot& plot, const Placement& placement) {
    plot.standing(2, [&] {
        plot.canvas.placed(placement, [&] {
            plot.solid(roundRect({-22, -4.5, 44, 9}, 3), {hex(0xB07C48), hex(0x5E3A1E)});
            plot.canvas.stroke(svg("M-16 -1 H-2 M4 1.5 H15 M-10 2 H-5"), hex(0x4A2C16, 0.6), 0.7);
            plot.canvas.outlined(ellipse({20, 0}, 2.4, 4), hex(0xF2D39B), kWoodTone.shaded, 0.5);
        });
    });
}

void firs(Plot& plot) {
    undergrowth(plot);
    fir(plot, {-20, -48}, 25);
    fir(plot, {22, -26}, 25);
    // This crown overlaps all three others, so the order of calls decides which is on top. It is
    // about 57 units from the first fir, less than the 61 of both radii, and covers it; the fir
    // after it covers this one in turn.
    fir(plot, {-12, 8}, 36);
    fir(plot, {18, 46}, 27);
}

void maples(Plot& plot) {
    undergrowth(plot);
    plot.flowers(22, hex(0xFF9A2E));
    tree(plot, {14, -42}, 29, {hex(0xFFE05C), hex(0xCC7A14)});
    tree(plot, {-14, 4}, 33, {hex(0xFFA040), hex(0xB8321F)});
    tree(plot, {18, 46}, 23);
}

void cabin(Plot& plot) {
    undergrowth(plot);
    // The deck starts at y 14 and the house reaches 18, so the house has to come second to hide
    // the joint.
    decking(plot, {-30, 14, 44, 20});
    house(plot, {-40, -30, 66, 48}, {hex(0xC98F55), hex(0x66391F)});
    timber(plot, {{-14, 50}, 8, 0.8});
    fir(plot, {-18, -54}, 21);
    fir(plot, {26, -44}, 21);
    fir(plot, {26, 46}, 21);
}

void camp(Plot& plot) {
    undergrowth(plot);
    plot.canvas.fill(plot.blob({0, 10}, {45, 54}), hex(0xB89A62, 0.85));
    tent(plot, {-36, -34, 30, 38}, {hex(0xFFB03B), hex(0xDB5A12)});
    tent(plot, {8, -14, 32, 24}, {hex(0x5CC2FF), hex(0x1A66C2)});
    campfire(plot, {-4, 34});
    timber(plot, {{-2, 56}, -6, 0.7});
    person(plot, {-22, 34});
    person(plot, {14, 32});
    fir(plot, {18, -50}, 24);
}

void clearing(Plot& plot) {
    undergrowth(plot);
    // The logs are 9 thick and 10 apart down the plot, so they lie side by side as a stack. The
    // literals end in .0 because an int variable in braces would be a narrowing conversion to
    // double.
    for (int i = 0; i < 3; ++i) timber(plot, {{-14.0 + i * 2, 10.0 + i * 10}, -14});
    for (const Point at : {Point{28, 8}, {8, 54}}) {
        plot.standing(2, [&] { plot.canvas.outlined(plot.blob(at, {8, 8}, 0.1), hex(0xF2D39B), hex(0x5E3A1E), 1.8); });
        plot.canvas.stroke(circle(at, 4.6) + circle(at, 1.8), kWoodTone.lit.darker(0.15), 0.7);
    }
    toadstool(plot, {-22, 52}, 6);
    toadstool(plot, {-12, 60}, 4);
    toadstool(plot, {30, 36}, 5);
    tree(plot, {-4, -38}, 34, {hex(0x7ED456), hex(0x166638)});
}

// The volcano plots have a function of the same name and signature; the unnamed namespaces keep
// the two apart.
void lake(Plot& plot) {
    undergrowth(plot);
    pool(plot, plot.blob({0, 4}, {42, 58}), hex(0x9AA67A), {hex(0x5FD6D0), hex(0x146FA8)});
    plot.standing(2, [&] {
        plot.canvas.placed({{2, 4}, 24}, [&] {
            const Path canoe = svg("M0 -21 Q12 0 0 21 Q-12 0 0 -21 Z");
            plot.solid(canoe, kRedTone);
            plot.canvas.fill(canoe.scaled(0.65, 0.75), kWoodTone.lit);
            // The paddle goes before the person so that the paddler covers its middle.
            plot.canvas.stroke(line({-12, -5}, {12, 3}), kWhite, 1.2);
            person(plot, {0, 2});
        });
    });
    rock(plot, {-30, 40}, 13);
    rock(plot, {-14, 58}, 9);
    fir(plot, {-22, -48}, 25);
    fir(plot, {28, 50}, 19);
}

}  // namespace

Place forest() {
    return {
        "forest",
        hex(0x3B8749),
        hex(0x4F8538),
        {{"firs", firs}, {"maples", maples}, {"cabin", cabin}, {"camp", camp}, {"clearing", clearing}, {"lake", lake}}};
}

}  // namespace assets
