/*
 * Draws the city plots in a frame whose y axis points down. city() hands its Place a table of
 * names and drawing functions, and a plot is painted when its function is called with a Plot. Each
 * scene defined here starts with pavement() and then adds roofs, lawns, cars or people. Later
 * calls paint over earlier ones, so the order of calls is the stacking order.
 */
#include "assets/world/nature.hpp"
#include "assets/world/place.hpp"
#include "assets/world/structures.hpp"

namespace assets {
namespace {

// Left, top, width and height, so the block runs to x 48 and y 73 and its centre is (-1, -1), not
// the origin.
constexpr Box kBlock{-50, -75, 98, 148};
constexpr Tone kGlassTone{hex(0x8FDCFF), hex(0x1F4FA8)};

void pavement(Plot& plot) {
    plot.standing(1, [&] { plot.solid(roundRect(kBlock, 8), {hex(0xC9CED9), hex(0xB3BAC9)}); });
    // The joints are gathered in one path and stroked once. The offsets of 12 and 6 keep them off
    // the rim: eleven rows run from y -63 to 60 and seven columns from x -38 to 35.8.
    Path joints;
    for (double y = kBlock.top + 12; y < kBlock.bottom() - 6; y += 12.3)
        joints += line({kBlock.left, y}, {kBlock.right(), y});
    for (double x = kBlock.left + 12; x < kBlock.right() - 6; x += 12.3)
        joints += line({x, kBlock.top}, {x, kBlock.bottom()});
    plot.canvas.stroke(joints, kOutline.alpha(0.1), 0.6);
}

void green(Plot& plot, Box box) {
    plot.canvas.outlined(roundRect(box, 5), Tone{hex(0x7FCF55), hex(0x55AD45)}.over(box), hex(0xE8ECF2), 1.2);
}

void flatRoof(Plot& plot, Box box, Tone walls) {
    plot.standing(7, [&] { plot.solid(rect(box), walls); });
    const Path well = rect(box.inset(3.5));
    plot.canvas.fill(well, walls.shaded.darker(0.45));
    // The floor is the well shifted by (1.5, 2) but clipped to the unshifted well, which leaves a
    // strip of the first fill along the top and left edges that reads as the parapet's shadow.
    plot.canvas.clipped(well, [&] { plot.canvas.fill(well.moved({1.5, 2}), walls.shaded.mix(hex(0x59627A), 0.6)); });
}

void airConditioner(Plot& plot, Point at) {
    plot.standing(2, [&] { plot.solid(roundRect({at.x - 6, at.y - 6, 12, 12}, 1.5), kSteelTone); });
    plot.canvas.fill(circle(at, 4.3), hex(0x394158));
    plot.canvas.fill(star(at, 4, 4.2, 1.2), kSteelTone.shaded);
}

void parkedCar(Plot& plot, Point at) {
    const Colour paint = brightColour(plot.dice);
    plot.standing(1.5, [&] { plot.solid(roundRect({-14, -7, 28, 14}, 5).moved(at), {paint, paint.darker(0.25)}); });
    plot.canvas.fill(svg("M3 -4.5 L7 -5.5 Q9.5 0 7 5.5 L3 4.5 Z M-7 -4.5 V4.5 L-10.5 5 V-5 Z").moved(at),
                     kNightTone.lit);
}

void tower(Plot& plot) {
    Canvas& canvas = plot.canvas;
    const Point pad{-4, -30};
    pavement(plot);
    flatRoof(plot, {-43, -68, 80, 108}, {hex(0xF2F5FA), hex(0x9AA8C4)});
    plot.standing(3, [&] { plot.solid(circle(pad, 28), {hex(0x35A889), hex(0x1C705E)}); });
    canvas.stroke(circle(pad, 22), kGoldTone.lit, 2);
    canvas.stroke(svg("M-7 -11 V11 M7 -11 V11 M-7 0 H7").moved(pad), kWhite, 4, Cap::butt);
    airConditioner(plot, {-28, 22});
    airConditioner(plot, {-12, 22});
    plot.solid(rect({4, 12, 24, 19}), kGlassTone);
    canvas.stroke(svg("M12 12 V31 M20 12 V31"), kWhite.alpha(0.7), 0.8);
    for (const double x : {-30.0, -2.0, 26.0}) tree(plot, {x, 58}, 11);
}

void shops(Plot& plot) {
    pavement(plot);
    plot.standing(3, [&] { plot.solid(rect({-38, -14, 70, 14}), kSteelTone); });
    // The stripes are dashes of a line as wide as the awning is deep, 14. Six dashes of 6.4 and
    // five gaps of 6.3 come to 69.9 of the 70 units, so the awning starts and ends in red. The
    // roof painted next covers its top 2 units.
    plot.canvas.dash(line({-38, -7}, {32, -7}), kRedTone.lit, 14, 6.4, 6.3);
    flatRoof(plot, {-43, -68, 80, 56}, {hex(0xF5A673), hex(0xB8553A)});
    for (const double x : {-35.0, -17.0}) {
        plot.solid(rect({x, -58, 15, 36}), {hex(0x4F86E8), hex(0x162E78)});
        plot.canvas.dash(line({x + 7.5, -52}, {x + 7.5, -23}), kWhite.alpha(0.4), 15, 0.6, 5.4);
    }
    airConditioner(plot, {18, -52});
    airConditioner(plot, {18, -32});
    canopy(plot, {-26, 24}, 15, hex(0xFFB02E), kWhite);
    canopy(plot, {20, 22}, 15, hex(0x22B58A), kWhite);
    canopy(plot, {-4, 52}, 15, kRedTone.lit, kWhite);
    // Only the first element names its type; the list's type is deduced from it and the bare
    // braces convert.
    for (const Point at : {Point{-3, 14}, {-32, 54}, {26, 52}, {33, 58}}) person(plot, at);
}

void villa(Plot& plot) {
    pavement(plot);
    green(plot, kBlock.inset(5));
    decking(plot, {-38, -12, 52, 20});
    // The deck starts at y -12 and the house ends at -10, so painting the house second tucks the
    // deck under its wall.
    house(plot, {-40, -62, 72, 52}, kTileTone);
    pool(plot, roundRect({-34, 17, 38, 42}, 6), hex(0xF5F0E3));
    plot.canvas.stroke(circle({-12, 44}, 4), hex(0xFF6FA5), 3);
    canopy(plot, {26, 12}, 11, kGoldTone.lit, kWhite);
    tree(plot, {28, 50}, 16);
}

void carPark(Plot& plot) {
    pavement(plot);
    plot.solid(roundRect({-45, -70, 88, 112}, 4), {hex(0x565D6E), hex(0x474D5C)});
    for (double y = -65; y < 40; y += 20.4) {
        plot.canvas.stroke(line({-42, y}, {-11, y}) + line({9, y}, {40, y}), kWhite.alpha(0.8), 1);
        for (const double x : {-26.0, 24.0}) {
            // Six pairs of dividers, from y -65 to 37, bound five rows of bays. The last pair
            // fails y < 30, so no car is parked below it and the dice are not asked. Elsewhere a
            // zero leaves the bay empty. Adding 10 puts the car near the middle of a 20.4 bay.
            if (y < 30 && plot.dice.below(5) > 0) parkedCar(plot, {x, y + 10});
        }
    }
    green(plot, {-43, 48, 84, 19});
    for (const double x : {-28.0, 0.0, 27.0}) tree(plot, {x, 56}, 12);
}

void plaza(Plot& plot) {
    const Point centre = kBlock.centre();
    pavement(plot);
    // Both lawns stop 38 units from the centre, at y -39 and 37, which clears the paved ring:
    // radius 33 plus half its width of 5 is 35.5.
    for (const double top : {-69.0, 37.0}) green(plot, {-44, top, 86, 30});
    plot.canvas.dash(circle(centre, 33), hex(0xD98A62), 5, 4, 1);
    plot.standing(2, [&] { pool(plot, circle(centre, 25), hex(0xF5F0E3)); });
    plot.canvas.fill(star(centre, 12, 18, 5), radial(centre, 18, kWhite, kWhite.alpha(0.4)));
    plot.solid(circle(centre, 5), kSteelTone);
    for (const Point at : {Point{-26, -54}, {24, 51}}) tree(plot, at, 19);
    for (const Point at : {Point{24, -54}, {-26, 51}}) tree(plot, at, 16, {hex(0xE8C4FF), hex(0x8A4FCC)});
    for (const Point at : {Point{-40, 22}, {38, -24}}) person(plot, at);
}

void court(Plot& plot) {
    pavement(plot);
    plot.solid(roundRect(kBlock.inset(6), 4), {hex(0x3FAD75), hex(0x2C8F60)});
    // Coordinates inside are relative to the block's centre, so the court can be laid out
    // symmetrically about zero although the block is not.
    plot.canvas.placed({kBlock.centre()}, [&] {
        plot.canvas.fill(rect({-31, -55, 62, 110}), hex(0x3478D6));
        plot.canvas.stroke(
            rect({-31, -55, 62, 110}) + rect({-23, -55, 46, 110}) + rect({-23, -29, 46, 58}) + line({0, -29}, {0, 29}),
            kWhite, 1.1);
        fence(plot, {{-36, 0}, {36, 0}}, kSteelTone);
        plot.standing(2, [&] {
            for (const Point at : {Point{-12, -46}, {10, 40}}) person(plot, at);
            plot.canvas.fill(circle({4, 16}, 1.6), hex(0xEBFF4D));
        });
    });
}

}  // namespace

Place city() {
    return {"city",
            hex(0x7C879E),
            hex(0x8C8799),
            {{"tower", tower},
             {"shops", shops},
             {"villa", villa},
             {"parking", carPark},
             {"plaza", plaza},
             {"court", court},
             {"stand", grandstand}}};
}

}  // namespace assets
