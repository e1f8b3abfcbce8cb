/*
 * Draws one sheet of roadside props. Each prop is a Drawing, either a plain function or a closure
 * made for a given size, colour or text, with its foot at y = 0 and its height going into negative
 * y. The table in props() pairs it with the spot where its foot stands, and makeRoadside() draws
 * the table from top to bottom, so a later prop covers an earlier one where they meet. Within a
 * prop, too, the parts behind come first.
 */
#include "assets/interface/style.hpp"
#include "assets/lettering.hpp"
#include "assets/prototypes/prototypes.hpp"
#include "assets/world/nature.hpp"
#include "assets/world/structures.hpp"

// Each prop is drawn from the side, with its foot at the origin.
namespace assets {
namespace {

constexpr Tone kBlossom{hex(0xFFD6E6), hex(0xDB5C96)};
constexpr Tone kAutumn{hex(0xFFC94D), hex(0xD9531E)};
constexpr Tone kNeedles{hex(0x4CC26B), hex(0x125C3C)};
constexpr Tone kRubber{hex(0x555C6B), hex(0x1C202B)};

void solid(Canvas& canvas, const Path& shape, Tone tone) {
    emboss(canvas, shape, tone, 0.6);
}

void post(Canvas& canvas, double x, double height, Tone tone = kSteelTone) {
    solid(canvas, rect({x - 1.2, -height, 2.4, height}), tone);
}

void crown(Canvas& canvas, Point centre, double radius, Tone leaves) {
    // The upper clumps come first and the lower ones overlap them. With 0.58 + 0.4 they reach 0.98
    // of the radius, so the crown keeps to its size.
    for (const double angle : {270, 325, 215, 20, 160, 65, 115}) {
        const Path clump = circle(centre + polar(radius * 0.58, angle), radius * 0.4);
        canvas.outlined(clump, leaves.over(clump.bounds()), leaves.shaded.darker(0.4), 0.6);
    }
    // Fills the hole that the ring leaves in the middle. It sits a little up and to the left and
    // is paler, as if lit from there.
    const Path heart = circle(centre - Point{0.08, 0.12} * radius, radius * 0.5);
    canvas.fill(heart, Tone{leaves.lit.lighter(0.15), leaves.lit.mix(leaves.shaded, 0.6)}.over(heart.bounds()));
}

Drawing broadleaf(double height, Tone leaves) {
    // Captured by copy, as the drawing is called after this function has returned.
    return [=](Canvas& canvas) {
        // The trunk is written for a height of 70 and scaled to the one asked for. Its top lies
        // inside the crown, which begins at about a fifth of the height.
        solid(canvas, svg("M-6 0 Q-2 -6 -3 -34 H3 Q2 -6 6 0 Z").scaled(height / 70), kWoodTone);
        crown(canvas, {0, -0.6 * height}, 0.4 * height, leaves);
    };
}

Drawing conifer(double width, double height) {
    return [=](Canvas& canvas) {
        solid(canvas, rect({-2, -height / 4, 4, height / 4}), kWoodTone);
        for (int tier = 0; tier < 4; ++tier) {
            const double half = width / 2 * (1 - 0.2 * tier);
            // Each tier starts 0.18 of the height above the last but is 0.34 high, so they
            // overlap. The fourth ends at 0.12 + 0.54 + 0.34 = 1, the full height.
            const double base = -height * (0.12 + 0.18 * tier);
            solid(canvas, roundPolygon({{-half, base}, {0, base - 0.34 * height}, {half, base}}, 2), kNeedles);
        }
    };
}

void palmTree(Canvas& canvas) {
    solid(canvas, svg("M1 0 Q7 -46 -2 -88 H2 Q12 -46 8 0 Z"), kWoodTone);
    const Path frond = svg("M0 0 Q12 -11 21 5 Q11 -1 0 0 Z");
    // Puts the origin at the top of the trunk, so that the fronds can turn about the point where
    // they grow.
    canvas.placed({{0, -88}}, [&] {
        canvas.mirrored([&] {
            for (const double angle : {-62, -26, 8, 42}) solid(canvas, frond.rotated(angle).scaled(0.97), kLeafTone);
        });
        // Last, to cover the place where the fronds meet.
        solid(canvas, circle({-2, 2}, 2.4) + circle({2.5, 3}, 2.4), kWoodTone);
    });
}

void poplar(Canvas& canvas) {
    // Reaches 6 into the leaves, which begin at 8, so that no gap shows.
    post(canvas, 0, 14, kWoodTone);
    solid(canvas, svg("M0 -62 C9 -48 17 -9 0 -8 C-17 -9 -9 -48 0 -62 Z"), kLeafTone);
}

Drawing boulders(double scale, Tone tone) {
    return [=](Canvas& canvas) {
        const Path stone = svg("M-15 0 L-13 -13 L-5 -22 L7 -20 L14 -9 L15 0 Z");
        // Moved before it is scaled, so the offsets grow with the stone: at 1.45 the small one
        // stands 15.95 to the right instead of 11.
        solid(canvas, stone.moved({-2, 0}).scaled(scale), tone);
        canvas.fill(svg("M5 -20 L12 -9 L13 0 H0 L3 -10 Z").scaled(scale), tone.shaded.alpha(0.55));
        solid(canvas, stone.scaled(0.4).moved({11, 0}).scaled(scale), tone);
    };
}

Drawing board(double width, double height, Tone tone, const std::string& words) {
    return [=](Canvas& canvas) {
        const Box face{-width / 2, -height, width, height * 0.62};
        // The posts go up to half the height and the face comes down to 0.38 of it, so their tops
        // are hidden behind the face, which is drawn after them.
        for (const double side : {-0.3, 0.3}) post(canvas, side * width, height / 2);
        solid(canvas, roundRect(face, 2.5), kSteelTone);
        canvas.fill(roundRect(face.inset(1.8), 1.5), tone.over(face));
        const Path letters = text(words, {}, 20, Face::blackItalic);
        // The size of 20 above is only a start: the words are fitted to 0.8 of the face's width or
        // 0.55 of its height, whichever is tighter. A face 74 wide allows 59.2. The words must
        // have some ink, since their bounds are divisors.
        const double fit = std::min(0.8 * width / letters.bounds().width, 0.55 * face.height / letters.bounds().height);
        // The letters are centred on the origin, so scaling leaves them centred and one move puts
        // them on the face.
        symbol(canvas, letters.scaled(fit).moved(face.centre()), 0.8);
    };
}

void barrier(Canvas& canvas) {
    const Path plank = roundRect({-29, -28, 58, 15}, 2);
    for (const double x : {-20, 20}) post(canvas, x, 16);
    solid(canvas, plank, kSteelTone);
    canvas.clipped(plank, [&] {
        // Stripes 8 wide, 16 apart. Leaning moves them right by 9.1 at the plank's lower edge and
        // 19.6 at its upper one, so they start well to the left of it, and the clip cuts the ends.
        for (int x = -40; x < 30; x += 16) canvas.fill(rect({x - 10.0, -28, 8, 15}).leaning(0.7), kRedTone.lit);
    });
}

void roseBush(Canvas& canvas) {
    for (const Point at : {Point{-7, -9}, {7, -9}, {0, -13}}) crown(canvas, at, 10, kLeafTone);
    // After the leaves, so that the blossoms lie on top.
    for (const Point at : {Point{-10, -9}, {-3, -17}, {1, -8}, {6, -15}, {11, -7}})
        solid(canvas, circle(at, 1.5), kBlossom);
}

void planter(Canvas& canvas) {
    solid(canvas, polygon({{-19, -10.5}, {19, -10.5}, {16, 0}, {-16, 0}}), kTileTone);
}

void lamp(Canvas& canvas) {
    post(canvas, 0, 36, kRubber);
    solid(canvas, polygon({{-5, -42}, {5, -42}, {3, -33}, {-3, -33}}), kGoldTone);
    solid(canvas, polygon({{-6.5, -42}, {0, -46}, {6.5, -42}}), kRubber);
}

void tyres(Canvas& canvas) {
    for (int column = -1; column <= 1; ++column) {
        // The middle stack has four tyres, the outer ones three. Odd rows are dark. Even ones are
        // red, or steel in the middle. Rows are 6.8 apart and 6.6 high, which leaves a thin gap.
        for (int row = 1; row <= (column == 0 ? 4 : 3); ++row) {
            const Tone tone = row % 2 == 1 ? kRubber : column == 0 ? kSteelTone : kRedTone;
            solid(canvas, roundRect({column * 15.5 - 7.5, row * -6.8, 15, 6.6}, 2.8), tone);
        }
    }
}

void hayBales(Canvas& canvas) {
    // The third bale rests on the other two: its centre is 8 across and 12.5 up from theirs, a
    // distance of 14.8, just under two radii.
    for (const Point at : {Point{-8, -7.5}, {8, -7.5}, {0, -20}}) {
        solid(canvas, circle(at, 7.5), kGoldTone);
        // Two open rings, turned against each other, suggest the rolled hay. Joining the paths
        // draws no line between them.
        canvas.stroke(arc(at, 4.8, 0, 300) + arc(at, 2.2, 120, 420), kWoodTone.shaded, 0.7);
    }
}

void barn(Canvas& canvas) {
    solid(canvas, svg("M-27 0 V-22 L-17 -35 L0 -41 L17 -35 L27 -22 V0 Z"), kRedTone);
    canvas.stroke(svg("M-30 -19 L-17 -35 L0 -41 L17 -35 L30 -19"), kRubber.lit, 3);
    // The door's outline and its crossed boards in one path, with the small window added.
    canvas.stroke(svg("M-9 -1 V-18 H9 V-1 L-9 -18 M9 -18 L-9 -1 Z") + rect({-3, -31, 6, 6}), kWhite, 1.3);
}

void windmill(Canvas& canvas) {
    solid(canvas, polygon({{-12, 0}, {-7, -34}, {7, -34}, {12, 0}}), kSteelTone);
    solid(canvas, arc({0, -34}, 8, 180, 360).close(), kTileTone);
    solid(canvas, roundRect({-3, -10, 6, 10}, 2), kWoodTone);
    // The sails stand at 45, 135, 225 and 315 degrees. Each is turned about the origin first and
    // only then moved to the hub, 34 above the ground.
    for (int angle = 45; angle < 360; angle += 90) {
        solid(canvas, svg("M0 -0.6 H24 V6 H7 V0.6 H0 Z").rotated(angle).moved({0, -34}), kWoodTone);
    }
}

void marquee(Canvas& canvas) {
    const Path roof = svg("M-29 -16 Q-10 -24 0 -35 Q10 -24 29 -16 Z");
    solid(canvas, rect({-25, -17, 50, 17}), kSteelTone);
    canvas.fill(polygon({{-8, 0}, {0, -16}, {8, 0}}), kNightTone.lit);
    solid(canvas, roof, kBlueTone);
    canvas.clipped(roof, [&] {
        // The stripes fan out from the peak. Their lower corners lie on a straight line, so the
        // clip trims them to the curve of the roof.
        for (const double x : {-24, -4, 16}) canvas.fill(polygon({{0, -35}, {x, -16}, {x + 8, -16}}), kWhite);
    });
}

void flag(Canvas& canvas) {
    post(canvas, -10, 50);
    canvas.outlined(rect({-8.5, -49, 22.5, 18}), kWhite, kOutline, 0.6);
    // Five by four squares of 4.5 make 22.5 by 18, exactly the white cloth beneath.
    canvas.fill(chequers(5, 4, 4.5).moved({-8.5, -49}), kOutline);
}

struct Prop {
    Point foot;
    Drawing draw;
};

/// In the order of the sheet's frames, from the second. Neighbouring frames overlap, so each prop keeps to the part
/// that is its frame's alone; only the planter's frame takes in another prop, the rose bush.
std::vector<Prop> props() {
    // The planter must stay after the rose bush, whose foot is 12 higher on the sheet, so that it
    // is drawn in front.
    return {
        {{22, 107}, palmTree},
        {{164, 73}, broadleaf(71, kLeafTone)},
        {{272, 59}, broadleaf(57, kBlossom)},
        {{14, 175}, poplar},
        {{221, 93}, boulders(1, kStoneTone)},
        {{155, 209}, barrier},
        {{219, 203}, roseBush},
        {{269, 199}, lamp},
        {{25, 249}, tyres},
        {{75, 249}, hayBales},
        {{79, 99}, barn},
        {{221, 63}, conifer(35, 61)},
        {{85, 51}, board(74, 49, kRedTone, "VELGRIN")},
        {{156, 108}, boulders(1.45, kTileTone)},
        {{64, 169}, windmill},
        {{128, 151}, board(56, 37, kBlueTone, "TURBO")},
        {{31, 215}, marquee},
        {{219, 215}, planter},
        {{25, 297}, broadleaf(44, kAutumn)},
        {{73, 297}, conifer(34, 44)},
        {{257, 149}, flag},
    };
}

}  // namespace

void makeRoadside(const Output& output) {
    writePicture(output, "graphic/road/sprites.png", {300, 300}, [](Canvas& canvas) {
        // The list is built for this one loop and lives until the loop ends.
        for (const Prop& prop : props()) canvas.placed({prop.foot}, [&] { prop.draw(canvas); });
    });
}

}  // namespace assets
