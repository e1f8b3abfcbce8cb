/*
 * Lays out the rev counter, speedometer and fuel dial at fixed places, and turns readings into
 * needle angles. Each of the first two is built from the back forward: backing, face, texts, then
 * the Dial. Its labels and its needle are worked out over the same span of degrees, so a change to
 * one needs the same change to the other. The gearbox given to the constructor fixes the scales,
 * and later calls only move needles and set the gear text.
 */
#include "race/view/instruments.hpp"

#include "core/functions/numbers.hpp"

namespace race {
namespace {

constexpr int kRevSpan = 150;  // In degrees.
constexpr int kRedLine = 105;
constexpr int kSpeedSpan = 270;
constexpr double kFuelDegreesPerPoint = 0.6;
constexpr double kCaptionSize = 14;

// In thousands of revs.
double revRange(int gears) {
    // This changes only the printed numbers; showRevs turns the needle without regard to the
    // number of gears.
    if (gears <= 4) return 5;
    return gears == 5 ? 6 : 8;
}

constexpr double kAlphaViewInterface = 0.2;
constexpr double kBackingRadius = 18;
constexpr double kFaceRadius = 66;

void addFace(engine::Group& layer, engine::Vec2 pivot) {
    const auto face = layer.addCircle(kFaceRadius, {.x = pivot.x, .y = pivot.y}, kInstrumentFace);
    face->stroke = {1.5, engine::kWhite.withAlpha(0.5)};
}

}  // namespace

void addBacking(engine::Group& layer, engine::Size size, engine::Placement placement) {
    // The placement is a copy, so the caller's own stays as it was, but an alpha set in it is
    // overwritten.
    placement.alpha = kAlphaViewInterface;
    layer.addRoundedRect(size, kBackingRadius, placement, engine::kBlack);
}

Instruments::Instruments(engine::Runtime& runtime, const Gearbox& gearbox, const std::string& font) : Group(runtime) {
    addRevCounter(gearbox.gears, font);
    addSpeedometer(gearbox.km, font);
}

void Instruments::addRevCounter(int gears, const std::string& font) {
    addBacking(*this, {160, 110}, {.x = 90, .y = 760, .anchorY = 0.7});
    addFace(*this, {90, 768});
    addText("X 1000", {.font = font, .size = kCaptionSize}, {.x = 86.7, .y = 741.3});
    // The step is chosen with the range so that labels round to whole thousands. With four gears,
    // numbers stand at slots 28, 56, 84, 112 and 140, where 28 * 5 / 150 = 0.93 reads 1 and 140
    // gives 4.67, which reads 5.
    const DialScale scale{.startAngle = 170,
                          .span = kRevSpan,
                          .step = gears <= 4 ? 14 : 12,
                          .redAbove = kRedLine,
                          .label = [gears](int slot) { return core::nearest(slot * revRange(gears) / kRevSpan); }};
    rpm_ = add<Dial>(scale, font);
    rpm_->moveTo({90, 768});
}

void Instruments::addSpeedometer(double km, const std::string& font) {
    addBacking(*this, {180, 160}, {.x = 85, .y = 550});
    addFace(*this, {85, 558});
    gearText_ = addText("0", {.font = font, .size = 24}, {.x = 85, .y = 529});
    addText("Km/h", {.font = font, .size = kCaptionSize}, {.x = 85, .y = 590});
    // Labels are rounded to tens: with km at 200, slot 48 stands for 35.6 and reads 40. redAbove
    // keeps its default of 360, beyond the span, so no tick is red.
    const DialScale scale{.startAngle = 135, .span = kSpeedSpan, .label = [km](int slot) {
                              return 10 * core::nearest(slot * km / kSpeedSpan / 10);
                          }};
    velocimetro_ = add<Dial>(scale, font);
    velocimetro_->moveTo({85, 558});
}

void Instruments::showSpeed(const Gearbox& gearbox) {
    // At half of km the needle is 135 degrees past its start at 135, which is straight up. km must
    // not be zero.
    velocimetro_->point(gearbox.view * kSpeedSpan / gearbox.km);
}

void Instruments::showRevs(const Gearbox& gearbox) {
    // At a standstill the readout shows 0, whatever gear is engaged.
    gearText_->setText(std::to_string(gearbox.view == 0 ? 0 : gearbox.gear));
    rpm_->point(gearbox.rpm * (kRevSpan / kMaxRevs));
}

FuelDial::FuelDial(engine::Runtime& runtime) : Group(runtime) {
    visible = false;
    addBacking(*this, {160, 120}, {.x = 550, .y = 740});
    addImage("data/graphic/gui/panelFuel.png", {.x = 550, .y = 730, .scale = 0.8});
    // The anchor is the point that the needle swings about, well off the picture's middle.
    pointer_ = addImage("data/graphic/gui/pointerFuel.png",
                        {.x = 550, .y = 775, .anchorX = 0.837, .anchorY = 0.716, .scale = 0.8});
}

void FuelDial::show(double level) {
    pointer_->rotation = kFuelDegreesPerPoint * level;
}

}  // namespace race
