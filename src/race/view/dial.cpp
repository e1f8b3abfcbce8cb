/*
 * Builds a dial from its scale, placing ticks and numbers by angle around the group's origin. One
 * slot is one degree past startAngle_, for the marks as for the needle, so the two agree. Once
 * built, the dial changes only through point, which turns the needle's group.
 */
#include "race/view/dial.hpp"

#include "core/functions/angles.hpp"

namespace race {
namespace {

constexpr double kSize = 160;
constexpr double kTickRadius = kSize / 2.5;
constexpr double kNumberRadius = kSize / 2.1;
constexpr double kNeedleLength = kSize / 2.6;
constexpr double kNeedleTaper = 3;
constexpr engine::Size kMajorTick{14, 3};
constexpr engine::Size kMinorTick{11, 1};
constexpr double kNumberSize = 14;
constexpr double kCapRadius = 14;
constexpr engine::Color kRed{1, 0, 0};

}  // namespace

Dial::Dial(engine::Runtime& runtime, const DialScale& scale, const std::string& font)
    : Group(runtime), startAngle_(scale.startAngle) {
    addTicks(scale);
    addNumbers(scale, font);
    addNeedle();
}

void Dial::addTicks(const DialScale& scale) {
    // With a step of 12, ticks fall at 6, 12, 18 and 24, and 24 is a major one because addNumbers
    // puts its numbers at every second step. The step must be at least 2, or its half is 0 and the
    // loop never moves on.
    for (int slot = scale.step / 2; slot <= scale.span; slot += scale.step / 2) {
        const double angle = startAngle_ + slot;
        const auto tick = addRect(slot % (2 * scale.step) == 0 ? kMajorTick : kMinorTick,
                                  {.anchorX = 1, .rotation = angle}, slot > scale.redAbove ? kRed : engine::kWhite);
        tick->moveTo(core::polar(angle, kTickRadius));
    }
}

void Dial::addNumbers(const DialScale& scale, const std::string& font) {
    for (int slot = 2 * scale.step; slot <= scale.span; slot += 2 * scale.step) {
        const auto number = addText(std::to_string(scale.label(slot)), {.font = font, .size = kNumberSize});
        number->moveTo(core::polar(startAngle_ + slot, kNumberRadius));
    }
}

void Dial::addNeedle() {
    needle_ = addGroup({.rotation = startAngle_});
    // The black piece is 2 points thicker than the red one over it and so shows as an edge. Both
    // are anchored at their left end, which keeps the needle's base on the pivot.
    needle_->addRect({kNeedleLength, 10}, {.anchorX = 0}, engine::kBlack)->narrowRight = kNeedleTaper;
    needle_->addRect({kNeedleLength, 8}, {.anchorX = 0}, kRed)->narrowRight = kNeedleTaper;
    addCircle(kCapRadius, {}, engine::Color::grey(0.7));
}

}  // namespace race
