/*
 * Draws plants, rocks, hills and water from above, as layers of flat shapes in which later ones
 * cover earlier ones. Most take a rough outline from Plot::ring(), draw it inside standing(), then
 * add facets, leaves or highlights on top. slopes() shades the sides of anything with a foot and a
 * top, and blade() draws each folded leaf or shard. Sizes and angles also come from the plot's
 * dice, so adding, dropping or reordering a roll can change what is drawn after it.
 */
#include "assets/world/nature.hpp"

#include <cmath>
#include <numbers>

namespace assets {
namespace {

double bearing(Point way) {
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi;
}

/// The slopes between a foot and a top that have as many corners, each lit by the way it faces.
void slopes(Canvas& canvas, const std::vector<Point>& foot, const std::vector<Point>& top, Tone tone) {
    // Corners must run by rising angle, and `top` needs at least as many as `foot`. An edge with a
    // bearing of 90 then faces 0, outward; the other direction would light the slopes from the
    // wrong side.
    for (std::size_t i = 0; i < foot.size(); ++i) {
        const std::size_t next = (i + 1) % foot.size();
        const Colour colour = facing(tone, bearing(foot[next] - foot[i]) - 90);
        // The hairline in the fill's own colour closes the seams between neighbouring slopes.
        canvas.outlined(polygon({foot[i], foot[next], top[next], top[i]}), colour, colour, 0.15);
    }
}

std::vector<Point> shrunk(std::vector<Point> points, Point towards, double factor) {
    // A factor of 1 keeps the points, and 0 gathers them all in `towards`, which turns the slopes
    // into triangles.
    for (Point& point : points) point = towards + (point - towards) * factor;
    return points;
}

Path foliage(Plot& plot, Point at, double radius) {
    Path leaves = circle(at, radius * 0.75);
    // The lobes are centred near 0.74 of the radius and are 0.29 wide, so they reach about 1.03
    // and overlap the middle disc, which ends at 0.75.
    for (const Point lobe : plot.ring(at, Point{radius, radius} * 0.74, 9, 0.12)) leaves += circle(lobe, radius * 0.29);
    return leaves;
}

/// A long leaf along the x axis, folded down its rib.
void blade(Canvas& canvas, const Path& half, Point at, double degrees, Tone tone) {
    // `half` has to lie on the negative y side of the axis, because this side is shaded as facing
    // 60 degrees below `degrees` and its mirror image 60 above.
    const Path left = half.rotated(degrees).moved(at);
    const Path right = half.scaled(1, -1).rotated(degrees).moved(at);
    // Stroked first, so that the fills cover the inner part and only a dark rim is left.
    canvas.stroke(left + right, tone.shaded.darker(0.4), 0.8);
    canvas.fill(left, facing(tone, degrees - 60));
    canvas.fill(right, facing(tone, degrees + 60).darker(0.08));
}

void branch(Plot& plot, Point from, double degrees, double length, Colour bark) {
    const Point to = from + polar(length, degrees);
    plot.canvas.stroke(line(from, to), bark, length / 4);
    // Tested after the stroke, so the last twigs are still drawn. A length of 15.84 goes on to
    // 9.82, 6.09 and 3.78 and stops there, after 1 + 2 + 4 + 8 = 15 strokes.
    if (length < 5) return;
    for (const double side : {-1.0, 1.0}) {
        branch(plot, to, degrees + side * plot.dice.between(15, 42), length * 0.62, bark.lighter(0.08));
    }
}

}  // namespace

void tree(Plot& plot, Point at, double radius, Tone leaves) {
    Canvas& canvas = plot.canvas;
    const Path crown = foliage(plot, at, radius);
    plot.standing(radius / 5, [&] { canvas.outlined(crown, leaves.shaded, leaves.shaded.darker(0.5), 0.8); });
    const auto clump = [&](Point centre, double size, Colour colour) {
        const Path shape = foliage(plot, centre, size);
        // A darker copy, slightly offset, sets each clump off from those already beneath it.
        canvas.fill(shape.moved(Point{0.1, 0.14} * size), leaves.shaded.darker(0.2).alpha(0.45));
        canvas.fill(shape, linear(centre - Point{size, size}, centre + Point{size, size}, colour.mix(leaves.lit, 0.5),
                                  colour.mix(leaves.shaded, 0.25)));
    };
    // The outer clumps reach a little past the radius, and the clip keeps them within the outlined
    // crown.
    canvas.clipped(crown, [&] {
        // The order decides the overlap: the clumps at 50 and 110 degrees go underneath, the one
        // at 230 on top, and the middle one over them all.
        for (const double angle : {50, 110, 350, 170, 290, 230}) {
            clump(at + polar(radius * 0.56, angle), radius * 0.44, facing(leaves, angle).mix(leaves.shaded, 0.2));
        }
        clump(at - Point{0.08, 0.1} * radius, radius * 0.48, leaves.lit.mix(leaves.shaded, 0.15));
    });
    for (int i = 0; i < radius / 2; ++i) {
        const Point fleck = plot.somewhere(at - Point{0.2, 0.2} * radius, Point{0.55, 0.55} * radius);
        canvas.fill(ellipse(fleck, 1.3, 0.9), leaves.lit.lighter(0.35).alpha(0.8));
    }
}

void pine(Plot& plot, Point at, double radius, Tone needles, Tone tips) {
    constexpr int kTiers = 4;
    for (int tier = 0; tier < kTiers; ++tier) {
        const double height = tier / (kTiers - 1.0);
        const Tone tone{needles.lit.mix(tips.lit, height), needles.shaded.mix(tips.shaded, height)};
        const double reach = radius * (1 - 0.23 * tier);
        const Point centre = at - Point{0.4, 0.5} * tier;
        // Doubled to stay even, so that tips and notches alternate all the way round: 22, 18, 16
        // and 12 corners from the bottom tier up. The division of `tier` by 2 drops the remainder.
        const int corners = 2 * (11 - tier * 2 + tier / 2);
        std::vector<Point> rim = plot.ring(centre, {reach, reach}, corners, 0.1);
        for (std::size_t i = 1; i < rim.size(); i += 2) rim[i] = centre + (rim[i] - centre) * 0.72;
        plot.standing(tier == 0 ? radius / 5 : 1.2, [&] {
            plot.canvas.stroke(polygon(rim), tone.shaded.darker(tier == 0 ? 0.5 : 0.15), 1.2);
            // With the top shrunk to the centre, each edge of the rim becomes a facet that rises
            // to a point.
            slopes(plot.canvas, rim, shrunk(rim, centre, 0), tone);
        });
    }
}

void palm(Plot& plot, Point at, double radius) {
    // Half a frond 30 long: a rib with leaflets that sweep outward.
    Path frond = line({30, 0}, {0, 0});
    for (int leaflet = 0; leaflet < 8; ++leaflet) {
        const double x = 5 + leaflet * 2.9;
        // The sine makes the leaflets longest near the middle: about 2.3 at the first, 5 at the
        // fourth and 2.2 at the last.
        const double width = 5 * polar(1, 28 + leaflet * 18).y;
        frond.lineTo({x, -width * 0.45}).lineTo({x + 4, -width});
    }
    frond.close();
    // Rolled once for both whorls, so that the upper one, 36 degrees further on, fills the gaps of
    // the lower.
    const double turn = plot.dice.between(0, 60);
    const auto whorl = [&](double size, double start, Tone tone) {
        for (int angle = 0; angle < 360; angle += 72) {
            const double length = size * plot.dice.between(0.88, 1);
            blade(plot.canvas, frond.scaled(length / 30), at, start + angle, tone);
        }
    };
    plot.standing(radius / 4, [&] {
        whorl(radius, turn, {hex(0x62C947), hex(0x218A3D)});
        whorl(radius * 0.92, turn + 36, {hex(0xB5ED5C), hex(0x45AD43)});
    });
    for (const double angle : {0, 120, 240})
        plot.solid(circle(at + polar(1.6, angle), 1.5), {hex(0xD9A34D), hex(0x8F5C26)});
}

void deadTree(Plot& plot, Point at, double radius, Colour bark) {
    plot.standing(3, [&] {
        for (int angle = 0; angle < 360; angle += 72) {
            // The roll of up to 30 degrees is less than the spacing of 72, so neighbouring boughs
            // start at least 42 degrees apart.
            branch(plot, at, angle + plot.dice.between(0, 30), radius * 0.48, bark);
        }
        plot.canvas.fill(circle(at, radius / 8), bark.lighter(0.25));
    });
}

void barrelCactus(Plot& plot, Point at, double radius) {
    Canvas& canvas = plot.canvas;
    const Path body = smoothLoop(plot.ring(at, {radius, radius}, 10, 0.04));
    plot.standing(radius / 3, [&] {
        canvas.outlined(body, radial(at - Point{0.3, 0.4} * radius, radius * 1.4, hex(0x8FD66B), hex(0x1F7044)),
                        hex(0x144A30), 0.8);
    });
    for (int angle = 0; angle < 360; angle += 36) {
        // Ten ribs, with the spines half way between them at 18 degrees; the flower later hides
        // where the ribs meet.
        canvas.stroke(line(at, at + polar(radius * 0.95, angle)), hex(0x14573A, 0.6), 0.9);
        for (const double reach : {0.55, 0.85})
            canvas.fill(circle(at + polar(radius * reach, angle + 18), 0.6), hex(0xFFF8D6));
    }
    canvas.outlined(star(at, 6, radius * 0.34, radius * 0.2), hex(0xFF6FA5), hex(0xC72C6B), 0.4);
    canvas.fill(circle(at, radius / 10), hex(0xFFE36B));
}

void agave(Plot& plot, Point at, double radius) {
    const Path leaf = svg("M0 0 Q7 -6 20 0 Z");
    plot.standing(2, [&] {
        for (const double size : {1.0, 0.7, 0.42}) {
            for (int angle = 0; angle < 360; angle += 45) {
                // Leaves repeat every 45 degrees, so turns of 75, 52.5 and 31.5 come to 30, 7.5
                // and 31.5: each smaller ring shows between the leaves of the one below.
                blade(plot.canvas, leaf.scaled(size * radius / 20), at, angle + size * 75,
                      {hex(0xA9E3B5), hex(0x2F8570)});
            }
        }
    });
}

void rock(Plot& plot, Point at, double radius, Tone tone) {
    const std::vector<Point> foot = plot.ring(at, {radius, radius}, 7, 0.22);
    // Shrinking towards an off-centre point shifts the top as well, by 0.44 of that offset, so the
    // slopes are wider on the opposite side.
    const std::vector<Point> top = shrunk(foot, at - Point{0.2, 0.3} * radius, 0.56);
    plot.standing(radius / 4, [&] { plot.canvas.outlined(polygon(foot), tone.shaded, tone.shaded.darker(0.55), 0.8); });
    slopes(plot.canvas, foot, top, tone);
    plot.canvas.outlined(polygon(top), Tone{tone.lit, tone.lit.mix(tone.shaded, 0.35)}.over(polygon(top).bounds()),
                         tone.lit.lighter(0.3).alpha(0.6), 0.4);
}

void terraces(Plot& plot, Point at, Point radii, int steps, Tone tone) {
    for (int step = 0; step < steps; ++step) {
        const Point centre = at - Point{1, 1.5} * step;
        // Four steps give feet of 1, 0.82, 0.64 and 0.46 of `radii`. The first top, at 0.84,
        // barely leaves a ledge around the second foot; with five steps that foot would be 0.856
        // and cover it.
        const std::vector<Point> foot = plot.ring(centre, radii * (1 - 0.72 * step / steps), 17, 0.16);
        const std::vector<Point> top = shrunk(foot, centre - radii * 0.1, 0.84);
        // The share of the lit colour rises with each step and reaches exactly 1 on the last.
        const Colour flat = tone.shaded.mix(tone.lit, 0.55 + 0.45 * (step + 1) / steps);
        plot.standing(step == 0 ? 5 : 3,
                      [&] { plot.canvas.outlined(polygon(foot), tone.shaded, tone.shaded.darker(0.4), 0.7); });
        slopes(plot.canvas, foot, top, {tone.lit.mix(tone.shaded, 0.2), tone.shaded});
        plot.canvas.outlined(polygon(top), flat, flat.lighter(0.25), 0.4);
    }
}

void crystals(Plot& plot, Point at, double radius, Tone tone) {
    plot.canvas.fill(circle(at, radius * 1.2), radial(at, radius * 1.2, tone.lit.alpha(0.6), tone.lit.alpha(0)));
    const Path shard = svg("M0 0 L2 -2.5 L15 -4 L20 0 Z");
    plot.standing(2, [&] {
        // The last three shards go between the first three and overlap them.
        for (const double angle : {20, 150, 265, 85, 205, 325}) {
            blade(plot.canvas, shard.scaled(radius / 20 * plot.dice.between(0.65, 1)), at, angle, tone);
        }
    });
    // Covers the point where the shards meet.
    rock(plot, at, radius * 0.3, {tone.lit.lighter(0.4), tone.shaded});
    glint(plot.canvas, at - Point{0.15, 0.2} * radius, radius / 4);
}

void pool(Plot& plot, const Path& shape, Colour bank, Tone water) {
    Canvas& canvas = plot.canvas;
    const Box box = shape.bounds();
    // The stroke is centred on the shore, so 4 of its 8 stay visible as the bank once the water is
    // filled in.
    canvas.stroke(shape, bank, 8);
    canvas.outlined(shape, water.shaded, bank.darker(0.3), 1);
    canvas.clipped(shape, [&] {
        // Half of this wide stroke falls inside the clip, and blurring it makes the water pale at
        // the edge and deeper towards the middle.
        canvas.blurred(7, [&] { canvas.stroke(shape, water.lit, 17); });
        canvas.stroke(shape, kWhite.alpha(0.45), 2);
        for (int i = 0; i < 7; ++i) {
            // Spots are picked around the box, not the shape, so on a winding pool the clip has to
            // cut off ripples that land on the bank.
            const Point at = plot.somewhere(box.centre(), Point{box.width, box.height} * 0.36);
            canvas.stroke(line(at, at + Point{plot.dice.between(3, 9), 0}), kWhite.alpha(0.55), 1.1);
        }
    });
}

}  // namespace assets
