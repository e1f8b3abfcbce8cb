/*
 * Makes the pictures and the sample screen of the kit: a white panel to be tinted, a bubble, an
 * underwater scene and a strip of swimming fish. The scene is painted from the far water to the
 * near sand, with one set of dice passed along so that its parts share a single sequence of
 * throws. The fish is one drawing with the beat of its tail as a parameter, and fishSheet repeats
 * it once per frame. makeKit writes the results, and the screen's JSON as plain text.
 */
#include "assets/kit/kit.hpp"

#include <cmath>
#include <numbers>

#include "assets/dice.hpp"
#include "assets/interface/style.hpp"

namespace assets {
namespace {

constexpr Size kFishFrame{128, 88};
constexpr int kFishFrames = 4;

// The json delimiter is needed because the text contains a bracket followed by a quote, in
// "(page:3)", which would end a plain raw string. The background, ribbon, rays and trophy named
// here are written by makePanels and makeRewards, so renaming them there means changing this text
// too.
constexpr std::string_view kSampleScreen = R"json({"objects": [
  {"imageName": "data/graphic/gui/background.png", "posX": "center", "posY": "center", "text": "", "linkTo": ""},
  {"imageName": "data/graphic/gui/ribbon.png", "posX": "center", "posY": 58, "linkTo": "",
   "text": "BUILT SCREEN", "fontPath": "system-bold", "fontSize": 44, "fontColor": "",
   "EasingEffect": "up-down", "EasingTimer": 600},
  {"imageName": "data/graphic/gui/rays.png", "posX": "center", "posY": 340, "text": "", "linkTo": ""},
  {"imageName": "data/graphic/gui/trophy.png", "posX": "center", "posY": 340, "text": "", "linkTo": "",
   "EasingEffect": "up-down", "EasingTimer": 800},
  {"imageName": "data/graphic/gui/bt_blue.png", "posX": "center", "posY": 640, "linkTo": "hostSliders",
   "linkParams": "(page:3)", "text": "CARS", "fontPath": "system-bold", "fontSize": 38, "fontColor": "",
   "EasingEffect": "left-right", "EasingTimer": 800},
  {"imageName": "data/graphic/gui/bt_blue.png", "posX": "center", "posY": 755, "linkTo": "hostWindows",
   "linkParams": "", "text": "RULES", "fontPath": "system-bold", "fontSize": 38, "fontColor": "",
   "EasingEffect": "right-left", "EasingTimer": 800},
  {"imageName": "data/graphic/gui/bt_red.png", "posX": "center", "posY": 870, "linkTo": "hostStick",
   "linkParams": "", "text": "DRIVE", "fontPath": "system-bold", "fontSize": 38, "fontColor": "255,236,170",
   "EasingEffect": "down-up", "EasingTimer": 1000}
]}
)json";

/// White, because the panel tints it.
void panelBackdrop(Canvas& canvas) {
    canvas.fill(roundRect(canvas.box(), 16), vertical(0, canvas.box().height, kWhite, kWhite.alpha(0.85)));
}

void bubble(Canvas& canvas) {
    // The radius of 8.2 plus half the stroke of 1.1 comes to 8.75, which just fits the half size
    // of 9.
    const Path skin = circle(canvas.box().centre(), 8.2);
    canvas.fill(skin, radial({8, 8}, 9, kWhite.alpha(0.04), hex(0xC9F2FF, 0.45)));
    canvas.stroke(skin, linear({3, 3}, {15, 15}, kWhite.alpha(0.95), hex(0x9FE2FF, 0.6)), 1.1);
    canvas.stroke(arc(canvas.box().centre(), 5.2, 195, 260), kWhite, 1.6);
}

/// Whole waves across the picture, so that its left edge continues its right.
Path dunes(double top, double swell, int waves, double phase) {
    Path ground;
    // At x = 640 the angle has grown by waves * 2 * pi, so the height is back where it began.
    // Steps of 8 land exactly on that edge; another picture width would need both 640 and 320
    // changed.
    for (int x = 0; x <= 640; x += 8) {
        ground.lineTo({static_cast<double>(x), top + swell * std::sin(phase + waves * x * std::numbers::pi / 320)});
    }
    return ground.lineTo({640, 960}).lineTo({0, 960}).close();
}

// Roots stay between 44 and 600, so that no blade is cut off at the sides. The dice come by
// reference, and each call carries on where the last one stopped.
void weeds(Canvas& canvas, Dice& dice, double ground, Tone tone) {
    for (double x = 44; x < 600; x += dice.between(26, 110)) {
        const double height = dice.between(90, 250);
        const double sway = dice.between(-34, 34);
        Path blade;
        // This curve climbs one side and the next comes back down the other. Their control points
        // lean with the sway low down and against it higher up, which bends the blade into an S,
        // while the sides stay 26 and then 20 apart.
        blade.moveTo({-9, 0}).curveTo({sway - 18, -height * 0.4}, {-sway - 8, -height * 0.7}, {sway / 2, -height});
        blade.curveTo({-sway + 12, -height * 0.7}, {sway + 8, -height * 0.4}, {9, 0}).close();
        canvas.fill(blade.moved({x, ground}), vertical(ground - height, ground, tone.lit, tone.shaded));
    }
}

void sea(Canvas& canvas) {
    Dice dice(7);
    canvas.fill(rect(canvas.box()),
                Linear{{0, 0}, {0, 960}, {{0, hex(0x2FB9E8)}, {0.45, hex(0x1272C4)}, {1, hex(0x0B2C6B)}}});
    for (const double x : {60, 190, 290, 400}) {
        const double width = dice.between(26, 60);
        canvas.soft(polygon({{x, -20}, {x + width, -20}, {x + 110 + width, 640}, {x + 70, 640}}),
                    vertical(0, 640, kWhite.alpha(0.2), kWhite.alpha(0)), 8);
    }
    // The blades stand at 820, and the dune painted next has its lowest crest line at 790 + 22 =
    // 812, so their roots are always buried. The nearer weeds at 900 sit behind the sand in the
    // same way, as that never drops below 882.
    weeds(canvas, dice, 820, {hex(0x1670B0), hex(0x0D478C)});
    canvas.fill(dunes(790, 22, 2, 1), vertical(760, 900, hex(0x124F97), hex(0x0B2C6B)));
    weeds(canvas, dice, 900, {hex(0x4BE08A), hex(0x0C6B55)});
    canvas.fill(dunes(868, 14, 3, 0), vertical(850, 960, hex(0xE9D08F), hex(0xA98450)));
    for (double x = 40; x < 610; x += dice.between(40, 120)) {
        // From 900 down, even the top of a pebble, 8 higher, lies below the sand's edge at 882 or
        // above.
        const Point at{x, dice.between(900, 944)};
        emboss(canvas, ellipse(at, dice.between(9, 18), 8), {hex(0xB9C2D6), hex(0x6C7794)}, 0.8);
    }
}

/// Facing right about the origin, with its tail swung by `beat` degrees.
void fish(Canvas& canvas, double beat) {
    constexpr Tone kScales{hex(0xFFB13B), hex(0xF2600E)};
    constexpr Tone kFin{hex(0xFF7A2E), hex(0xD23C0C)};
    // The tail is drawn about its own joint, so it has to be turned before it is moved; the other
    // way round it would swing about the fish's middle. It precedes the body, which covers the
    // joint.
    emboss(canvas, svg("M 6 0 Q -8 -20 -26 -22 Q -17 0 -26 22 Q -8 20 6 0 Z").rotated(beat).moved({-30, 0}), kFin);
    emboss(canvas, svg("M -14 -16 Q -8 -42 24 -24 Z"), kFin);
    const Path body = svg("M -34 0 C -14 -36 44 -36 58 2 C 44 34 -14 34 -34 0 Z");
    emboss(canvas, body, kScales);
    canvas.clipped(body, [&] {
        // With a radius of 38, the stripes cross the middle of the body at x = -6 and x = 24.
        for (const double x : {-44, -14}) canvas.stroke(arc({x, 0}, 38, -60, 60), kWhite.alpha(0.92), 8);
    });
    // The side fin turns against the tail and goes on after the body, since it lies in front.
    emboss(canvas, svg("M 0 0 Q -20 0 -18 14 Q -4 14 0 0 Z").rotated(-beat).moved({14, 6}), kFin, 1);
    canvas.outlined(circle({39, -6}, 6), kWhite, kOutline, 1);
    canvas.fill(circle({40.5, -6}, 3.2), kOutline);
}

void fishSheet(Canvas& canvas) {
    for (int frame = 0; frame < kFishFrames; ++frame) {
        // Four frames give beats of 0, 16, 0 and -16 degrees, and the next would be 0 again, so
        // the strip loops without a jump.
        const double beat = 16 * std::sin(2 * std::numbers::pi * frame / kFishFrames);
        // Frame centres fall at x = 64, 192, 320 and 448. At full swing the tail reaches about 61
        // to the left, so a longer fish would spill into the neighbouring frame.
        canvas.placed({{(frame + 0.5) * kFishFrame.width, kFishFrame.height / 2.0}}, [&] { fish(canvas, beat); });
    }
}

}  // namespace

void makeKit(const Output& output) {
    writePicture(output, "graphic/generics/bg_win.png", {512, 512}, panelBackdrop, Twin::none);
    writePicture(output, "graphic/hi/gameKavrino/bubble.png", {18, 18}, bubble);
    writePicture(output, "graphic/kit/sea.png", {640, 960}, sea, Twin::none);
    writePicture(output, "graphic/kit/fish.png", {kFishFrames * kFishFrame.width, kFishFrame.height}, fishSheet);
    output.writeText("json/kit/sample.json", kSampleScreen);
}

}  // namespace assets
