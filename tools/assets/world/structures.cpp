/*
 * Paints buildings, camp furniture and people on a `Plot`, from the ground up: shadow and base
 * first, then lit faces, then details on top. `house` and `tent` share `pitchedRoof`, which hands
 * back its seams so that the caller can stroke them over whatever it adds to the slopes. Roofs and
 * canopies take their face colours from `facing`, so the light comes from one side on all of them.
 * Decking, campfires and people roll the plot's dice, so a change in the number or order of rolls
 * alters what is drawn later from the same seed.
 */
#include "assets/world/structures.hpp"

#include <algorithm>
#include <array>

namespace assets {
namespace {

/// Four slopes up to a ridge that stops `hip` short of each end. Returns the lines where they meet.
Path pitchedRoof(Plot& plot, Box box, double hip, Tone tone) {
    const Point middle = box.centre();
    const bool upright = box.height >= box.width;
    const Point head = upright ? Point{middle.x, box.top + hip} : Point{box.left + hip, middle.y};
    // The head mirrored through the middle. In a box of 40 by 60 with a hip of 20, the ridge runs
    // from 20 below the top to 20 above the bottom. A hip of half the longer side makes both ends
    // meet, and the roof becomes a pyramid.
    const Point tail = middle + (middle - head);
    const std::array<Point, 4> eaves = {
        {{box.left, box.top}, {box.right(), box.top}, {box.right(), box.bottom()}, {box.left, box.bottom()}}};
    // For each corner in `eaves`, the ridge end that its seam runs to. In an upright box both top
    // corners meet at the head; in a wide one both left corners do.
    const std::array<Point, 4> ridge = {head, upright ? head : tail, tail, upright ? tail : head};

    // The base carries the shadow and the outline. The slopes painted next cover the inner half of
    // that outline.
    plot.standing(std::min(box.width, box.height) / 9,
                  [&] { plot.canvas.outlined(rect(box), tone.shaded, tone.shaded.darker(0.6), 0.9); });
    Path seams = line(head, tail);
    for (std::size_t side = 0; side < eaves.size(); ++side) {
        const std::size_t next = (side + 1) % eaves.size();
        // The sides go round from the top: 270, 360, 450 and 540 degrees, which are up, right,
        // down and left. Where both ridge ends are the same point, the slope is a triangle.
        plot.canvas.fill(polygon({eaves[side], eaves[next], ridge[next], ridge[side]}),
                         facing(tone, 270 + 90.0 * side));
        seams += line(eaves[side], ridge[side]);
    }
    return seams;
}

}  // namespace

void house(Plot& plot, Box box, Tone roof) {
    // A hip of half the shorter side makes the seams run at 45 degrees, so the inset course lines
    // turn their corners exactly on them.
    const double halfSpan = std::min(box.width, box.height) / 2;
    const Path seams = pitchedRoof(plot, box, halfSpan, roof);
    // Stops before the inset would use up the box: a half span of 20 gives five courses, from 3.5
    // to 17.5.
    for (double course = 3.5; course < halfSpan; course += 3.5) {
        plot.canvas.stroke(rect(box.inset(course)), roof.shaded.darker(0.4).alpha(0.3), 0.7);
    }
    plot.canvas.stroke(seams, roof.lit.lighter(0.25), 1.4);
    const Box chimney{box.right() - halfSpan * 0.7, box.top + box.height * 0.42, 7, 8};
    plot.standing(2.5, [&] { plot.solid(rect(chimney), {hex(0xE3D5C6), hex(0x9A8273)}); });
    plot.canvas.fill(rect(chimney.inset(2)), hex(0x2A2226));
}

void tent(Plot& plot, Box box, Tone cloth) {
    for (const Point way : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const Point peg = box.centre() + Point{way.x * (box.width / 2 + 4), way.y * (box.height / 2 + 4)};
        // Ropes start at the centre, and the roof drawn afterwards hides all but the ends that
        // reach past the corners.
        plot.canvas.stroke(line(box.centre(), peg), kWhite.alpha(0.8), 0.7);
        plot.canvas.fill(circle(peg, 1), kWoodTone.shaded);
    }
    plot.canvas.stroke(pitchedRoof(plot, box, 5, cloth), cloth.lit.lighter(0.5), 1);
}

void canopy(Plot& plot, Point at, double radius, Colour first, Colour second) {
    // Must be even, or the first and last wedges would be neighbours of the same colour.
    constexpr int kWedges = 10;
    const auto rim = [&](int i) { return at + polar(radius, i * 360.0 / kWedges); };
    Path outline;
    for (int i = 0; i < kWedges; ++i) outline.lineTo(rim(i));
    plot.standing(radius / 4, [&] { plot.canvas.outlined(outline.close(), first, first.darker(0.6), 0.7); });
    for (int i = 0; i < kWedges; ++i) {
        const Colour cloth = i % 2 == 0 ? first : second;
        // Shaded by the wedge's middle direction: wedge 0 spans 0 to 36 degrees and faces 18.
        plot.canvas.fill(polygon({at, rim(i), rim(i + 1)}),
                         facing({cloth.lighter(0.12), cloth.darker(0.25)}, (i + 0.5) * 360 / kWedges));
    }
    plot.solid(circle(at, 1.5), kSteelTone);
}

void decking(Plot& plot, Box box) {
    constexpr double kBoard = 4;
    plot.standing(
        2, [&] { plot.canvas.outlined(rect(box), kWoodTone.shaded.darker(0.3), kWoodTone.shaded.darker(0.5), 0.6); });
    // Lays whole boards only: a box 18 high gets four, and the last 2 show the dark base. The 0.3
    // left on each side of a board shows as a 0.6 seam.
    for (double y = box.top; y + kBoard <= box.bottom(); y += kBoard) {
        plot.canvas.fill(rect({box.left, y + 0.3, box.width, kBoard - 0.6}),
                         kWoodTone.lit.mix(kWoodTone.shaded, plot.dice.between(0, 0.45)));
    }
}

void fence(Plot& plot, const std::vector<Point>& posts, Tone tone) {
    plot.standing(2, [&] {
        plot.canvas.stroke(polyline(posts), tone.shaded.darker(0.3), 2.6);
        // Narrower than the dark stroke below it, which leaves a rim of 0.55 on each side. The
        // posts come last to cover the joints.
        plot.canvas.stroke(polyline(posts), tone.lit, 1.5);
        for (const Point post : posts) plot.solid(circle(post, 1.9), tone);
    });
}

void campfire(Plot& plot, Point at) {
    Canvas& canvas = plot.canvas;
    // The glow lies under the ash and the stones, so it tints only the ground and they keep their
    // own colours.
    canvas.fill(circle(at, 22), radial(at, 22, hex(0xFFC23D, 0.7), hex(0xFFC23D, 0)));
    canvas.fill(circle(at, 8), hex(0x3A2620));
    for (const Point stone : plot.ring(at, {9, 9}, 9, 0.05))
        plot.solid(circle(stone, 2.2), {hex(0xD9D2C8), hex(0x7E7873)});
    canvas.fill(star(at, 7, 7, 3.6), radial(at, 7, hex(0xFFF27A), hex(0xFF4A12)));
}

void person(Plot& plot, Point at) {
    constexpr std::array kHair = {hex(0x2E1F18), hex(0x7A4A22), hex(0xE8BF5E), hex(0xE0A982)};
    // Rolls for the shirt, then for the hair: two rolls a person.
    const Colour shirt = brightColour(plot.dice);
    plot.canvas.outlined(ellipse(at, 3.4, 2.3), shirt, shirt.darker(0.6), 0.4);
    plot.canvas.fill(circle(at + Point{0, 0.4}, 1.7),
                     kHair.at(static_cast<std::size_t>(plot.dice.below(kHair.size()))));
}

void grandstand(Plot& plot) {
    Canvas& canvas = plot.canvas;
    plot.standing(5, [&] { plot.solid(roundRect({-44, -62, 86, 122}, 3), {hex(0xDDE3EE), hex(0x9DA8BF)}); });
    // Eight rows, from -30 to 47. A bench covers y - 2 to y + 5 and its shade ends at y + 8.5,
    // just short of the next bench; the last shade ends at 55.5, before the bar at 56.
    for (double y = -30; y < 52; y += 11) {
        canvas.fill(rect({-41, y + 5, 80, 3.5}), vertical(y + 5, y + 8.5, kOutline.alpha(0.4), kOutline.alpha(0.05)));
        for (const double left : {-41.0, 3.0}) {
            canvas.fill(roundRect({left, y - 2, 36, 7}, 1.5), hex(0x2A62C4));
            // Five seats to a bench and two benches to a row, with an aisle of 8 between. About
            // one seat in eight stays empty.
            for (double x = left + 4; x < left + 35; x += 7) {
                if (plot.dice.below(8) > 0) person(plot, {x, y + plot.dice.between(0, 2)});
            }
        }
    }
    plot.standing(4, [&] {
        // Drawn after the crowd, though its scallops end at -35, short of the first bench at -32.
        // Nine stripes, an odd number, put red at both ends.
        for (int stripe = 0; stripe < 9; ++stripe) {
            const Colour cloth = stripe % 2 == 0 ? kRedTone.lit : kWhite;
            const double x = -46 + stripe * 10;
            canvas.outlined(rect({x, -70, 10, 30}) + circle({x + 5, -40}, 5),
                            vertical(-62, -35, cloth, cloth.darker(0.2)), kRedTone.shaded.darker(0.4), 0.4);
        }
        plot.solid(rect({-44, 56, 87.5, 10.5}), kSteelTone);
    });
    canvas.fill(chequers(25, 3, 3.5).moved({-44, 56}), kOutline);
}

Colour brightColour(Dice& dice) {
    constexpr std::array kColours = {hex(0xFF4545), hex(0xFFC933), hex(0x3DB8FF), hex(0xF7F9FC),
                                     hex(0x4CD964), hex(0xFF8A2B), hex(0xD96BFF)};
    return kColours.at(static_cast<std::size_t>(dice.below(kColours.size())));
}

}  // namespace assets
