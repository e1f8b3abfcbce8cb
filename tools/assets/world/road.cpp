/*
 * Paints the road strips, the finish line, the things lying on the asphalt and the two weather
 * overlays, each with a function that draws one picture on the canvas it is given. `makeRoad`
 * pairs these functions with file names and sizes and hands the list to `writePictures`. Both
 * sheets run through `kStrips` and leave the drawing to `drawStrip`; a strip's index sets its
 * place in the sheet and whether its asphalt is light. The sheet sizes and the sheet functions use
 * the same height constants, and must go on doing so for the strips to fit.
 */
#include <array>
#include <optional>

#include "assets/dice.hpp"
#include "assets/interface/style.hpp"
#include "assets/world/world.hpp"

namespace assets {
namespace {

constexpr int kRoadWidth = 288;
constexpr int kStripHeight = 10;
constexpr int kRetiredStripHeight = 16;
// Half the road's width. Strips are drawn about x = 0, so this is both their right edge and the
// shift that brings them into the sheet.
constexpr double kEdge = kRoadWidth / 2.0;
constexpr double kLaneWidth = 90;
constexpr Colour kAsphalt = hex(0x3A3F4A);
constexpr Colour kLightAsphalt = hex(0x40454F);
constexpr Colour kRoadPaint = hex(0xF2F4F7);
constexpr Colour kYellowPaint = hex(0xFFC933);

/// One frame of the sheet. Strips stand still on screen, so each is the same from top to bottom.
struct Strip {
    Colour kerb;
    // The full width of the darker base; the lighter band on top is 2 narrower.
    double kerbWidth;
    /// Bends have none: there the strips shift against each other, and a thin line would fall apart.
    std::optional<Colour> edgeLine;
};

/// In pairs, the light stripe first: two pairs for bends, two for straights.
constexpr std::array<Strip, 8> kStrips = {{
    {kRoadPaint, 18},
    {hex(0xE8292F), 18},
    {kYellowPaint, 18},
    {hex(0x1E6FE0), 18},
    {hex(0xD5D9E0), 10, kRoadPaint},
    {hex(0x9AA2B1), 10, kRoadPaint},
    {hex(0xD5D9E0), 10, kYellowPaint},
    {hex(0x6C7485), 10, kYellowPaint},
}};

/// About x = 0, from y = 0.
void drawStrip(Canvas& canvas, const Strip& strip, bool light, double height) {
    // Soft sides hide the steps between strips.
    const auto band = [&](double middle, double width, double feather, Colour colour) {
        const Box box{middle - width / 2, 0, width, height};
        // The gradient's stops are shares of the width, so `feather` may be at most half of
        // `width`, or the two middle stops would cross. The tyre tracks sit at that limit: 13 / 26
        // = 0.5, a peak with no flat middle.
        const double share = feather / width;
        // The same colour at alpha 0, so that the fade changes only the opacity and not the hue.
        const Colour clear = colour.alpha(0);
        canvas.fill(
            rect(box),
            Linear{{box.left, 0}, {box.right(), 0}, {{0, clear}, {share, colour}, {1 - share, colour}, {1, clear}}});
    };
    band(0, kRoadWidth, 3, light ? kLightAsphalt : kAsphalt);
    canvas.mirrored([&] {
        // Tracks run 20 to either side of a lane's middle. The middle lane is centred on 0 and
        // gives 20; the side lane is centred on 90 and gives 70 and 110. Mirroring adds the other
        // three.
        for (const double tyre : {20.0, kLaneWidth - 20, kLaneWidth + 20}) band(tyre, 26, 13, kOutline.alpha(0.1));
        // Only light stripes carry the lane line, at 45, halfway between two lane centres. The
        // gaps on the dark stripes make it a dashed line.
        if (light) band(kLaneWidth / 2, 7, 2, kRoadPaint.alpha(0.8));
        // The line covers 126 to 130. A straight's kerb begins at 133 and leaves it clear, while a
        // bend's wider kerb begins at 125 and would cover it.
        if (strip.edgeLine) band(128, 4, 1, *strip.edgeLine);
        // Keeps the kerb 1 short of the picture's edge: at a width of 18 its middle is 134, and it
        // runs from 125 to 143.
        const double kerb = kEdge - 1 - strip.kerbWidth / 2;
        band(kerb, strip.kerbWidth, 2, strip.kerb.darker(0.12));
        band(kerb, strip.kerbWidth - 2, strip.kerbWidth / 3, strip.kerb.lighter(0.06));
    });
}

void roadSheet(Canvas& canvas) {
    // A strip's top covers this much of the next one's bottom, and fades into it.
    constexpr double kOverlap = 2;
    for (std::size_t frame = 0; frame < kStrips.size(); ++frame) {
        canvas.placed({{kEdge, static_cast<double>(frame * kStripHeight)}}, [&] {
            drawStrip(canvas, kStrips[frame], frame % 2 == 0, kStripHeight);
            // Erasing acts on what is already there, so it has to follow the strip. It removes
            // everything at the strip's top and nothing from 2 below it.
            canvas.erasing([&] {
                canvas.fill(rect({-kEdge, 0, kRoadWidth, kOverlap}), vertical(0, kOverlap, kBlack, kBlack.alpha(0)));
            });
        });
    }
}

/// Its strips lie four deep, so they need no fading edge.
void retiredRoadSheet(Canvas& canvas) {
    for (std::size_t frame = 0; frame < kStrips.size(); ++frame) {
        canvas.placed({{kEdge, static_cast<double>(frame * kRetiredStripHeight)}},
                      [&] { drawStrip(canvas, kStrips[frame], frame % 2 == 0, kRetiredStripHeight); });
    }
}

void finishLine(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), kRoadPaint);
    // 32 by 3 squares of 9 make 288 by 27, which fills the width and leaves 2.5 above and below
    // for the yellow bands: 2.5 + 27 + 2.5 = 32.
    canvas.fill(chequers(32, 3, 9).moved({0, 2.5}), hex(0x14171F));
    canvas.fill(rect({0, 0, kRoadWidth, 2.5}) + rect({0, 29.5, kRoadWidth, 2.5}), kYellowPaint);
}

void fuelCan(Canvas& canvas) {
    const Path body = roundPolygon({{4, 15}, {15, 4}, {36, 4}, {36, 43}, {4, 43}}, 5);
    // Shaped about the origin and turned before it is moved, so that it tilts in place and then
    // lands on the body's cut corner, whose middle is {9.5, 9.5}.
    const Path cap = roundRect({-4.5, -5, 9, 8}, 1.5).rotated(-45).moved({9, 9});
    // The white rim goes first and covers both shapes at once, so no white runs between cap and
    // body. The body comes after the cap and hides its foot.
    canvas.stroke(body + cap, kWhite, 5);
    emboss(canvas, cap, kGoldTone, 1);
    emboss(canvas, body, kRedTone, 1);
    canvas.outlined(roundRect({18, 8.5, 13, 3.5}, 1.7), hex(0x3A0A10), hex(0x8C0F17), 0.8);
    canvas.stroke(roundRect({8.5, 17, 23, 22}, 3), hex(0x7D0C14, 0.55), 1.2);
    symbol(canvas, svg("M20 18.5 C23 24 26.5 27 26.5 31 C26.5 39 13.5 39 13.5 31 C13.5 27 17 24 20 18.5 Z"), 1);
}

/// The pale edge sets the slick off from the asphalt, which is nearly as dark.
void oilSlick(Canvas& canvas) {
    const Path slick = smoothLoop({{4, 24},
                                   {11, 14},
                                   {20, 13},
                                   {28, 4},
                                   {40, 8},
                                   {47, 13},
                                   {58, 16},
                                   {59, 27},
                                   {50, 32},
                                   {46, 42},
                                   {33, 41},
                                   {23, 44},
                                   {16, 35},
                                   {8, 33}});
    canvas.outlined(slick + circle({56, 41}, 3.5) + circle({9, 7}, 3),
                    radial({26, 18}, 34, hex(0x221C38), hex(0x05050A)), hex(0xA79BDB, 0.8), 1.2);
    // Placed in the picture's coordinates, not along a stroke, so both strokes show the same
    // colour at the same x.
    const Linear sheen{
        {12, 0}, {54, 0}, {{0, hex(0xE04BD8)}, {0.35, hex(0x4B7BFF)}, {0.65, hex(0x35E0B8)}, {1, hex(0xFFD84A)}}};
    canvas.faded(0.75, [&] {
        canvas.stroke(svg("M14 25 C20 36 32 34 38 32 C44 31 46 26 52 22"), sheen, 2.6);
        canvas.stroke(svg("M23 23 C28 29 38 26 42 20"), sheen, 1.8);
    });
    canvas.stroke(svg("M23 17 Q27 9 34 10"), kWhite.alpha(0.8), 2);
}

void puddle(Canvas& canvas) {
    const Path pool = smoothLoop({{3, 26},
                                  {9, 14},
                                  {22, 10},
                                  {34, 4},
                                  {50, 8},
                                  {54, 18},
                                  {61, 28},
                                  {52, 39},
                                  {38, 39},
                                  {24, 44},
                                  {10, 38}}) +
                      circle({58, 43}, 2.5) + circle({9, 6}, 2.5);
    // Pool and drops form one path, so they share a single gradient and edge. The rings and the
    // highlight have to come after this fill.
    canvas.outlined(pool, linear({14, 6}, {46, 46}, hex(0x8FE0FF), hex(0x2583E0)), hex(0xD6F3FF, 0.85), 1.2);
    canvas.stroke(ellipse({35, 24}, 7, 4.5), kWhite.alpha(0.7), 1.3);
    canvas.stroke(ellipse({35, 24}, 15, 10), kWhite.alpha(0.35), 1.2);
    canvas.stroke(svg("M9 26 Q10 17 20 15"), kWhite.alpha(0.9), 2.2);
}

/// Darkness with the headlights' beams cut out of it. The car stands 220 below the middle.
void night(Canvas& canvas) {
    // Starts as solid darkness; what is erased below decides how much of the road shows through.
    canvas.fill(rect(canvas.box()), hex(0x03061C));
    canvas.placed({canvas.box().centre() + Point{0, 220}}, [&] {
        canvas.erasing([&] {
            // Centred near the lamps: almost full strength up to 286 (0.55 of 520), then fading to
            // nothing at 520. The beam's far end is at least 530 away, so its straight edge never
            // shows.
            const Radial reach{{0, -40}, 520, {{0, kBlack}, {0.55, kBlack.alpha(0.9)}, {1, kBlack.alpha(0)}}};
            // One beam widens from 8..28 at the lamp to -70..170 at the far end. Its mirror image
            // covers -170..70 there, so the two overlap in the middle.
            canvas.mirrored([&] { canvas.soft(polygon({{8, -42}, {28, -42}, {170, -570}, {-70, -570}}), reach, 9); });
            canvas.fill(circle({0, -20}, 130), radial({0, -20}, 130, kBlack.alpha(0.55), kBlack.alpha(0)));
        });
    });
}

void fog(Canvas& canvas) {
    const Colour mist = hex(0xEEF3FA);
    canvas.fill(rect(canvas.box()), vertical(150, 850, mist.alpha(0.92), mist.alpha(0.3)));
    // A fixed seed, so each run puts the banks of mist in the same places.
    Dice dice(11);
    canvas.blurred(36, [&] {
        for (double y = 60; y < 900; y += 55) {
            const Point at{dice.between(0, 640), y};
            canvas.fill(ellipse(at, dice.between(110, 240), 32), mist.alpha(0.8));
        }
    });
}

}  // namespace

// With eight strips the sheets come out 80 and 128 high. Strips must be added to `kStrips` in
// pairs, because the light and dark stripes alternate by index.
void makeRoad(const Output& output) {
    writePictures(output, "graphic/road",
                  {
                      {"road_288x16x8f.png", {kRoadWidth, kStripHeight * kStrips.size()}, roadSheet},
                      {"road.png", {kRoadWidth, kRetiredStripHeight * kStrips.size()}, retiredRoadSheet},
                      {"quadriculado.png", {kRoadWidth, 32}, finishLine},
                      {"fuel.png", {40, 46}, fuelCan},
                      {"oil.png", {64, 48}, oilSlick},
                      {"water.png", {64, 48}, puddle},
                      // Nothing in these two is sharp enough to gain from a twin. A race at night or in fog opens
                      // with one of them.
                      {"clima/light.png", {1000, 960}, night, Twin::none, Canvas::Encoding::quick},
                      {"clima/fog.png", {640, 960}, fog, Twin::none, Canvas::Encoding::quick},
                  });
}

}  // namespace assets
