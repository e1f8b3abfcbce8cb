/*
 * Draws the props of the canyon and gathers them, with its two ground colours, into a Place. Each
 * prop is a plain function that starts with scree() for the ground and then paints over it, so the
 * order of calls decides what covers what. Positions are relative to the plot's origin, and
 * canyon() pairs each function with the name it goes by.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

constexpr Tone kRedRockTone{hex(0xF7AE6E), hex(0x8A3420)};
constexpr Tone kSageTone{hex(0xC4CF7A), hex(0x55702F)};

void scree(Plot& plot) {
    // Partly transparent, so the ground beneath tints the patch.
    plot.patch(hex(0xF0A868, 0.4));
    plot.tufts(10);
    plot.pebbles(18, kRedRockTone);
}

void mesa(Plot& plot) {
    scree(plot);
    terraces(plot, {-1, -4}, {48, 70}, 4, kRedRockTone);
    tree(plot, {-8, -18}, 7, kSageTone);
    rock(plot, {28, 58}, 10, kRedRockTone);
}

void buttes(Plot& plot) {
    scree(plot);
    terraces(plot, {-12, -38}, {34, 35}, 3, kRedRockTone);
    terraces(plot, {16, 34}, {30, 34}, 3, kRedRockTone);
    tree(plot, {-30, 20}, 11, kSageTone);
    rock(plot, {34, -14}, 9, kRedRockTone);
}

void spring(Plot& plot) {
    scree(plot);
    // Painted before the terraces, which hide its upper end, and before the decking, which crosses
    // it as a bridge.
    pool(plot, smoothLoop({{-8, -52}, {18, -36}, {14, -4}, {32, 28}, {12, 58}, {-18, 44}, {-14, 12}, {-30, -22}}),
         hex(0xEBC08A), {hex(0x74EBD0), hex(0x128FA8)});
    terraces(plot, {-16, -50}, {28, 23}, 2, kRedRockTone);
    rock(plot, {32, -12}, 14, kRedRockTone);
    decking(plot, {-26, 8, 62, 12});
    // Without a tone the tree falls back on kLeafTone, greener than the sage used on the dry
    // plots.
    tree(plot, {-30, 46}, 15);
}

void mine(Plot& plot) {
    Canvas& canvas = plot.canvas;
    scree(plot);
    canvas.dash(line({0, -10}, {0, 70}), hex(0x66401F), 24, 3.5, 4.5);
    plot.standing(1, [&] { canvas.stroke(svg("M-7 -10 V68 M7 -10 V68"), hex(0xCFD6E0), 1.8); });
    // Comes after the track, so the hill covers its upper end and the rails seem to run out of the
    // tunnel mouth drawn next.
    terraces(plot, {-1, -38}, {47, 36}, 3, kRedRockTone);
    canvas.fill(roundRect({-13, -16, 26, 14}, 3), vertical(-10, -2, hex(0x1C0D0A), hex(0x1C0D0A, 0.7)));
    // The posts start at 12 from the middle and the dark opening ends at 13, so the frame overlaps
    // its edges and leaves no gap.
    plot.solid(svg("M-17 -19 H17 V0 H12 V-13 H-12 V0 H-17 Z"), kWoodTone);
    plot.standing(3, [&] { plot.solid(roundRect({-11, 22, 22, 28}, 3), {hex(0x8C98AD), hex(0x424B61)}); });
    canvas.fill(roundRect({-8, 25, 16, 22}, 2), hex(0x2A2226));
    // The first four nuggets lie within the cart's hollow, the last two on the ground beside the
    // track.
    for (const Point at : {Point{-3, 30}, {4, 33}, {-3, 38}, {3, 42}, {28, 30}, {33, 39}}) rock(plot, at, 5, kGoldTone);
    glint(canvas, {-4, 29}, 5);
}

void ranch(Plot& plot) {
    scree(plot);
    house(plot, {-42, -58, 58, 44}, {hex(0x8FCFC7), hex(0x35707D)});
    decking(plot, {-38, -13, 50, 12});
    canopy(plot, {32, -34}, 14, kWoodTone.lit, kWoodTone.lit.darker(0.12));
    plot.canvas.fill(ellipse({0, 36}, 38, 28), hex(0xF0C88C, 0.7));
    // Both steers share one drawing around their own origin, head towards positive x; the angle of
    // 170 turns the second nearly the other way.
    for (const Placement steer : {Placement{{-18, 28}, -15}, {{16, 44}, 170}}) {
        plot.canvas.placed(steer, [&] {
            plot.standing(2, [&] {
                plot.solid(roundRect({-10, -5, 19, 10}, 5) + ellipse({11, 0}, 4.5, 3), {hex(0x9A5A33), hex(0x5C2F18)});
            });
            plot.canvas.fill(ellipse({-3, -1}, 3.6, 2.6), kWhite);
            plot.canvas.stroke(svg("M14 -7 Q7 0 14 7"), hex(0xFFF4DC), 1.3);
        });
    }
    // Slightly larger than the bare ground of 38 by 28, so the fence encloses it, and drawn last
    // to stand over it.
    fence(plot, plot.ring({0, 36}, {42, 31}, 12, 0.03));
}

void scrub(Plot& plot) {
    scree(plot);
    rock(plot, {-18, -44}, 25, kRedRockTone);
    rock(plot, {18, -38}, 15, kRedRockTone);
    // A length of 0.48 times 33 makes each bough fork three times before its twigs get shorter
    // than 5.
    deadTree(plot, {10, 6}, 33, hex(0xE8D5B8));
    barrelCactus(plot, {-28, 26}, 12);
    agave(plot, {10, 52}, 19);
}

}  // namespace

Place canyon() {
    return {
        "canyon",
        hex(0xC46A3B),
        hex(0xB85A40),
        {{"mesa", mesa}, {"buttes", buttes}, {"spring", spring}, {"mine", mine}, {"ranch", ranch}, {"scrub", scrub}}};
}

}  // namespace assets
