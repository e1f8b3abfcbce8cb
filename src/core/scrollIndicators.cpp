/*
 * Draws where a scroll offset stands, as page dots or as scroll bars. The constructors lay out the
 * fixed parts from the page or area size and the limits, so a later change of either needs a new
 * indicator. After that, show only moves the mark or the thumbs, and for bars drives the fade.
 */
#include "core/scrollIndicators.hpp"

#include "core/paging.hpp"

namespace core {
namespace {

using engine::Vec2;

constexpr double kDotRadius = 10;
constexpr double kMarkRadius = 14;
constexpr double kDotSpacing = 40;
constexpr double kDotRowInset = 30;

constexpr double kThickness = 13;
constexpr double kCornerRadius = 5;
constexpr double kBarInset = 8;  // From the area's edge to the middle of a bar.
constexpr engine::Millis kFadeTime = 1000ms;

}  // namespace

// A limit of -960 on pages 480 wide gives 960 / 480 + 1 = 3 dots; without a width there is one.
PageDots::PageDots(engine::Runtime& runtime, engine::Size page, double limit, std::optional<double> rowY,
                   const std::function<void(double)>& onTap)
    : ScrollIndicator(runtime),
      pageWidth_(page.width),
      pages_(page.width > 0 ? static_cast<int>(std::abs(limit / page.width)) + 1 : 1) {
    const double row = rowY.value_or(page.height - kDotRowInset);
    for (int number = 1; number <= pages_; ++number) {
        // Not a tap listener: the area under the dot must hear the release too.
        addCircle(kDotRadius, {.x = dotX(number), .y = row})
            ->onTouch([onTap, offset = (number - 1) * pageWidth_](const engine::TouchEvent& touch) {
                if (touch.phase == engine::TouchPhase::ended) onTap(offset);
            });
    }
    mark_ = addCircle(kMarkRadius, {.y = row});
}

void PageDots::show(Vec2 offset, bool /*touched*/) {
    mark_->x = dotX(pageAt(offset.x, pageWidth_, pages_));
}

double PageDots::dotX(int page) const {
    // With three pages of 480 the dots stand at 205, 245 and 285.
    return (pageWidth_ - pages_ * (kDotRadius + kDotSpacing)) / 2 + page * kDotSpacing;
}

ScrollBars::ScrollBars(engine::Runtime& runtime, const engine::Box& area, Vec2 limits)
    : ScrollIndicator(runtime),
      horizontal_(addBar({area.left, area.bottom - kBarInset}, {1, 0}, area.width(), limits.x)),
      vertical_(addBar({area.right - kBarInset, area.top}, {0, 1}, area.height(), limits.y)) {}

ScrollBars::Bar ScrollBars::addBar(Vec2 start, Vec2 along, double span, double limit) {
    const auto bar = addGroup({.x = start.x, .y = start.y, .visible = limit != 0});
    // The far end leaves the corner free, so three thicknesses of the span are not the thumb's to run in.
    const double perPoint = span > 0 ? (span - 3 * kThickness) / (span + std::abs(limit)) : 0;
    const double length = span * perPoint;
    const auto thumb = bar->addRoundedRect(
        along.x != 0 ? engine::Size{length, kThickness} : engine::Size{kThickness, length}, kCornerRadius);
    for (const double end : {kThickness / 2 + 1, span - 2 * kThickness + 1}) {
        bar->addRoundedRect({kThickness, kThickness}, kCornerRadius)->moveTo(along * end);
    }
    // For span 480 and limit -480, perPoint is 441 / 960 and the length 220.5. A negative limit
    // adds its travel, so the thumb's centre is at 343.75 for offset 0 and at 123.25 for -480.
    return {thumb, along * (kThickness + length / 2 - std::min(limit, 0.0) * perPoint), along * perPoint};
}

void ScrollBars::show(Vec2 offset, bool touched) {
    horizontal_.thumb->moveTo(horizontal_.atZero + horizontal_.perPoint * offset.x);
    vertical_.thumb->moveTo(vertical_.atZero + vertical_.perPoint * offset.y);
    if (touched) {
        fade_.cancel();
        alpha = 1;
    } else if (alpha == 1 && !fade_.active()) {
        // alpha is exactly 1 only before a fade, so a finished fade does not start again until a
        // touch sets it back.
        fade_ = animate({.alpha = 0, .time = kFadeTime});
    }
}

}  // namespace core
