#include "assets/interface/interface.hpp"
#include "assets/interface/style.hpp"
#include "assets/lettering.hpp"

namespace assets {
namespace {

// The rev bars that the game draws under the panel.
constexpr int kBars = 31;
constexpr double kBarWidth = 9;
constexpr double kFirstBarLeft = 67.5;

constexpr Colour kRim = hex(0x8FB4FF, 0.55);

/// A sunken field for a readout.
void well(Canvas& canvas, Box box) {
    canvas.outlined(roundRect(box, 9), vertical(box.top, box.top + box.height, hex(0x050916), hex(0x101A36)), kRim, 1);
}

/// The bars show through a sweep that rises with the revs, over the speed's readout.
void revWindow(Canvas& canvas) {
    const Path sweep = svg("M67.5 85 C80 30 130 8 200 8 L346.5 8 L346.5 45 L205 45 C160 45 135 58 124 85 Z");
    canvas.stroke(sweep, kOutline, 7);
    canvas.erasing([&] { canvas.fill(sweep, kBlack); });
    canvas.clipped(sweep, [&] {
        canvas.fill(rect(canvas.box()), vertical(8, 50, kWhite.alpha(0.25), kWhite.alpha(0)));
        for (int gap = 0; gap <= kBars; ++gap) {
            canvas.fill(rect({kFirstBarLeft + gap * kBarWidth - 1, 0, 2, 100}), kOutline);
        }
    });
    canvas.stroke(sweep, kRim, 1.5);
}

void panel(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), vertical(0, 100, kNightTone.lit, kNightTone.shaded));
    canvas.fill(rect({0, 96, 640, 4}), vertical(96, 100, kRedTone.lit, kRedTone.shaded));
    revWindow(canvas);
    canvas.fill(text("GEAR", {38, 33}, 16), kSteelTone.shaded);
    well(canvas, {15, 47, 46, 42});
    well(canvas, {176, 51, 171, 39});
    well(canvas, {368, 8, 104, 82});
    well(canvas, {503, 8, 133, 82});
}

}  // namespace

void makeRetiredPanel(const Output& output) {
    writePicture(output, "graphic/road/painel.png", {640, 100}, panel);
}

}  // namespace assets
