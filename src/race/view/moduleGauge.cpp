/*
 * Draws a bar whose level, length_, lies between 0 and limit_ in points. Positions are worked out
 * along and across the bar, and pointAt and sizeOf turn them into coordinates, so drawing code
 * seldom has to ask about the direction. Changes of level go through fix, which clamps and
 * redraws. add, remove and drain count in unit_, which setDivisionBar and setConsumeTimer both
 * redefine, so the later call decides. Once remove or drain sets empty_, the drain and flash
 * timers cancel themselves.
 */
#include "race/view/moduleGauge.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/functions/numbers.hpp"

namespace race {
namespace {

using engine::Direction;

constexpr engine::Millis kFlashPeriod = 200ms;
constexpr double kDimAlpha = 0.3;
constexpr double kLabelShare = 0.7;  // Of the bar's thickness.
constexpr double kDefaultFrame = 2;

engine::Color colorOf(double r, double g, double b, double alpha) {
    return core::SetColor(r, g, b).withAlpha(alpha);
}

// The answer always lies along the bar: a horizontal one asked for up or down grows to the left,
// and a vertical one asked for left or right grows upward.
Direction growth(bool horizontal, std::optional<Direction> asked) {
    if (horizontal) return asked.value_or(Direction::right) == Direction::right ? Direction::right : Direction::left;
    return asked.value_or(Direction::down) == Direction::down ? Direction::down : Direction::up;
}

}  // namespace

// A square counts as vertical. length_ copies limit_, so limit_ must stay declared before it; the
// bar starts full.
Gauge::Gauge(engine::Runtime& runtime, double width, double height, std::optional<Direction> direction)
    : Group(runtime),
      direction_(growth(height < width, direction)),
      limit_(std::max(width, height)),
      thickness_(std::min(width, height)),
      length_(limit_) {
    const engine::Vec2 middle = pointAt(limit_ / 2);
    backGround_ = addPiece(middle, {width, height}, engine::kBlack);
    foreGround_ = addPiece(middle, {width, height}, {1, 0, 0});
    porcento_ = addText("", {.font = engine::kSystemFontBold, .size = kLabelShare * thickness_},
                        {.x = middle.x, .y = middle.y, .visible = false});
    if (!horizontal()) porcento_->rotation = direction_ == Direction::down ? 90 : -90;
}

bool Gauge::horizontal() const {
    return direction_ == Direction::right || direction_ == Direction::left;
}

// Only the measure along the bar is mirrored. Growing upward, 30 along and 5 across become x 5 and
// y -30.
engine::Vec2 Gauge::pointAt(double along, double across) const {
    if (direction_ == Direction::left || direction_ == Direction::up) along = -along;
    return horizontal() ? engine::Vec2{along, across} : engine::Vec2{across, along};
}

engine::Size Gauge::sizeOf(double along, double across) const {
    return horizontal() ? engine::Size{along, across} : engine::Size{across, along};
}

engine::Handle<engine::Rect> Gauge::addPiece(engine::Vec2 centre, engine::Size size, engine::Color color) {
    return addRect(size, {.x = centre.x, .y = centre.y}, color);
}

// Pieces are placed by their centre, so the bar moves to half its new length to keep its base at
// the origin. length_ is not touched.
void Gauge::draw(double length) {
    foreGround_->size = sizeOf(length, thickness_);
    foreGround_->moveTo(pointAt(length / 2));
}

void Gauge::setShown(bool shown) {
    backGround_->visible = foreGround_->visible = shown;
    for (const auto& line : frame_) line->visible = shown;
}

void Gauge::degrade(double r1, double g1, double b1, double r2, double g2, double b2, double alpha) {
    foreGround_->color = engine::kWhite;
    foreGround_->gradient = {colorOf(r1, g1, b1, alpha), colorOf(r2, g2, b2, alpha), direction_};
}

// Two end pieces close the bar, and two sides run past them to fill the corners. For a bar of 100
// by 20 and a border of 2, the ends are centred at -1 and 101, and the sides lie 11 off the middle
// and are 104 long.
void Gauge::border(double thickness) {
    frameThickness_ = thickness;
    for (const double along : {-thickness / 2, limit_ + thickness / 2}) {
        frame_.push_back(addPiece(pointAt(along), sizeOf(thickness, thickness_), engine::kWhite));
    }
    for (const double side : {-1, 1}) {
        const engine::Vec2 middle = pointAt(limit_ / 2, side * (thickness_ + thickness) / 2);
        frame_.push_back(addPiece(middle, sizeOf(limit_ + 2 * thickness, thickness), engine::kWhite));
    }
}

void Gauge::borderColor(double r, double g, double b, double alpha) {
    frameColor_ = colorOf(r, g, b, alpha);
    for (const auto& line : frame_) line->color = frameColor_;
    for (const auto& mark : division_) mark->color = frameColor_;
}

void Gauge::backGroundColor(double r, double g, double b, double alpha) {
    backGround_->color = colorOf(r, g, b, alpha);
}

void Gauge::foreGroundColor(double r, double g, double b, double alpha) {
    // A gradient set by degrade would otherwise stay on the bar.
    foreGround_->gradient.reset();
    foreGround_->color = colorOf(r, g, b, alpha);
}

void Gauge::porcentagem(double r, double g, double b, double alpha) {
    porcento_->setColor(colorOf(r, g, b, alpha));
    porcento_->visible = true;
    processPorcentagem();
}

void Gauge::processPorcentagem() {
    // The timer reads length_ afresh, so the label follows each change of level. Rounding down
    // keeps 100 for a full bar: 199 of 200 points reads 99.
    scope().every(1ms, [this] { porcento_->setText(fmt::format("{} %", std::floor(length_ / limit_ * 100))); });
}

void Gauge::setDivisionBar(int n) {
    division_.clear();
    // The present level is shared out, not limit_. A level of 200 with n at 4 gives units of 50
    // and marks at 50, 100 and 150; with n at 1 or less the whole level is one unit and there are
    // no marks.
    unit_ = length_ / std::max(n, 1);
    // This has to come before markThickness, which is never less than the frame's thickness.
    if (frameThickness_ == 0) border(kDefaultFrame);
    const double markThickness = std::max(std::floor(unit_ * 10 / 100) + 1, frameThickness_);
    for (int i = 1; i < n; ++i) {
        division_.push_back(addPiece(pointAt(i * unit_), sizeOf(markThickness, thickness_), frameColor_));
    }
}

void Gauge::add(double units) {
    const double length = length_ + units * unit_;
    // Reaching the limit exactly is not an overflow, and the next add clears the flag if it fits.
    full_ = length > limit_;
    fix(length);
}

void Gauge::remove(double units) {
    const double left = length_ - units * unit_;
    // With units of 50 and a level of 120, removing one leaves 70, but removing two would leave
    // 20, so the level drops to 0. Exactly one unit left is kept.
    if (left < unit_) empty_ = true;
    fix(left < unit_ ? 0 : left);
}

void Gauge::fix(double length) {
    length_ = std::clamp(length, 0.0, limit_);
    draw(length_);
}

engine::Timer Gauge::repeatUntilEmpty(engine::Millis period, void (Gauge::*step)()) {
    // The callback must cancel its own timer, which exists only after every returns. Sharing the
    // pointer lets it find the timer then, and keeps that alive after this function ends.
    const auto timer = std::make_shared<engine::Timer>();
    *timer = scope().every(period, [this, step, timer] {
        (this->*step)();
        if (empty_) timer->cancel();
    });
    return *timer;
}

void Gauge::setBlink(double percent) {
    // The threshold is fixed in points now: 25 per cent of a level of 200 is 50, however the level
    // changes later. Set the level first.
    threshold_ = length_ * std::min(percent, 100.0) / 100;
    processBlink();
}

void Gauge::processBlink() {
    flashing_ = repeatUntilEmpty(kFlashPeriod, &Gauge::flash);
}

void Gauge::flash() {
    const bool low = length_ < threshold_;
    if (low) dimmed_ = !dimmed_;
    // A bar topped up above the threshold returns to full alpha at the next tick, even if it was
    // dimmed.
    foreGround_->alpha = low && dimmed_ ? kDimAlpha : 1;
}

void Gauge::setConsume(double units) {
    // unit_ stays as it was, so an earlier setDivisionBar or setConsumeTimer decides how many
    // points are drained.
    unitsPerStep_ = units;
    drainPeriod_ = 1ms;
    processConsume();
}

void Gauge::setConsumeTimer(double seconds) {
    // No time at all would make a unit endless; the first step is a second away in any case.
    unit_ = seconds > 0 ? length_ / seconds : length_;
    // One unit now goes each second: a level of 300 over 60 seconds loses 5 points a step.
    unitsPerStep_ = 1;
    drainPeriod_ = 1000ms;
    processConsume();
}

void Gauge::processConsume() {
    draining_ = repeatUntilEmpty(drainPeriod_, &Gauge::drain);
}

void Gauge::drain() {
    fix(length_ - unitsPerStep_ * unit_);
    // fix clamps an overshoot to exactly 0, so the comparison holds. Unlike remove, a drain lets
    // part of a unit stay until the next step.
    if (length_ == 0) empty_ = true;
}

// Only the timers stop; add, remove and fix still change the level, and the percentage label goes
// on updating.
void Gauge::pause() {
    paused_ = true;
    flashing_.pause();
    draining_.pause();
}

void Gauge::resume() {
    paused_ = false;
    flashing_.resume();
    draining_.resume();
}

}  // namespace race
