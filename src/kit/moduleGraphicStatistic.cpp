/*
 * Draws a chart in stages that depend on each other. The first fixes the plot's size and origin,
 * the second derives the column width and the points per unit from them, and adding an item places
 * its label, grid line and a provisional shape. Only the last stage gives the shapes their height
 * and colour and adds the value texts. Touches then look up the same items to show or hide those
 * texts.
 */
#include "kit/moduleGraphicStatistic.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

using engine::Vec2;

// Shares of the chart's box.
constexpr double kPlotShare = 0.85;
constexpr double kLabelShare = 0.1;  // Left of the plot, and below it.
constexpr double kLabelSizeShare = 0.035;

constexpr double kAxisOvershoot = 1.03;
constexpr double kLeastMaximum = 20;
constexpr int kGridSteps = 10;
constexpr double kGridThickness = 3;
constexpr double kGridAlpha = 0.3;
constexpr engine::Stroke kLine{.width = 2};
constexpr engine::Color kLastItem{1, 0, 0};

constexpr double kValueLabelGap = 15;
constexpr double kItemLabelDrop = 20;
constexpr double kBarShare = 0.7;      // Of a column.
constexpr double kBarTextShare = 0.7;  // Of a bar's width.
constexpr double kDotShare = 0.3;      // Of the label size.
constexpr double kDotTextShare = 0.6;  // Of a column.
constexpr double kDotTextRise = 20;
constexpr double kTouchReach = 15;

// The range is half open: a target at 100 takes a finger from 85 up to, but not including, 115.
bool withinReach(double finger, double target) {
    return finger >= target - kTouchReach && finger < target + kTouchReach;
}

}  // namespace

void Bar::Create(Vec2 corner, engine::Size size, Mode mode) {
    mode_ = mode;
    plot_ = {size.width * kPlotShare, size.height * kPlotShare};
    // A box of 400 by 200 at (0, 0) has its axes meet at (40, 180), with a plot of 340 by 170 that
    // reaches up to y = 10.
    cartesiano_ = corner + Vec2{size.width * kLabelShare, size.height * (1 - kLabelShare)};
    labelFont_.size = size.width * kLabelSizeShare;

    layer_->toFront();
    layer_->addLine(cartesiano_, cartesiano_ + Vec2{plot_.width, 0}, kLine);
    layer_->addLine(cartesiano_, cartesiano_ - Vec2{0, plot_.height * kAxisOvershoot}, kLine);
}

void Bar::Properties(double maximum, int count) {
    // Small or zero maxima are raised to 20, so the scale never divides by zero; a count below 1
    // is treated as 1 for the same reason.
    maximum = std::max(maximum, kLeastMaximum);
    columnWidth_ = plot_.width / std::max(count, 1);
    pointsPerUnit_ = plot_.height / maximum;

    for (int step = 0; step <= kGridSteps; ++step) {
        const double y = cartesiano_.y - plot_.height * step / kGridSteps;
        // Rounding first sends halves away from zero, where the format alone would round them to
        // even: for a maximum of 25, the step at 2.5 reads 3 and not 2.
        layer_->addText(fmt::format("{:.0f}", std::round(maximum * step / kGridSteps)), labelFont_,
                        {.x = cartesiano_.x - kValueLabelGap, .y = y, .anchorX = 1});
        layer_->addRect({plot_.width, kGridThickness}, {.x = cartesiano_.x, .y = y, .anchorX = 0, .alpha = kGridAlpha});
    }
}

void Bar::Add(double value, std::string_view label, double rotation) {
    // The size before insertion is the new item's index, and the half puts it in the middle of its
    // column: the third item stands 2.5 columns from the axis.
    const double x = cartesiano_.x + (static_cast<double>(items_.size()) + 0.5) * columnWidth_;
    layer_->addText(label, labelFont_,
                    {.x = x, .y = cartesiano_.y + kItemLabelDrop, .anchorX = 0, .rotation = rotation});
    layer_->addRect({kGridThickness, plot_.height}, {.x = x, .y = cartesiano_.y, .anchorY = 1, .alpha = kGridAlpha});

    Item& item = items_.emplace_back(Item{.value = value, .x = x});
    if (mode_ == Mode::bar) {
        // The bar is empty for now. Anchored at its bottom edge, it grows upwards from the axis
        // once `showBar` sets its size.
        item.shape = layer_->addRect({}, {.x = x, .y = cartesiano_.y, .anchorY = 1});
    } else {
        item.shape = layer_->addCircle(std::floor(kDotShare * labelFont_.size), {.x = x, .y = cartesiano_.y});
    }
}

void Bar::ShowPoints() {
    const Item* previous = nullptr;
    for (Item& item : items_) {
        item.shape->color = &item == &items_.back() ? kLastItem : engine::kWhite;
        mode_ == Mode::bar ? showBar(item) : showDot(item);
        if (mode_ == Mode::line && previous) {
            // Both ends are final here, because the previous item was placed in the turn before
            // and this one just above.
            layer_->addLine(previous->shape->position(), item.shape->position(), kLine);
        }
        previous = &item;
    }
}

void Bar::showBar(Item& item) {
    // A negative value gives a bar of no height, whereas `showDot` lets a negative value fall
    // below the axis.
    const engine::Size size{kBarShare * columnWidth_, std::max(item.value, 0.0) * pointsPerUnit_};
    item.shape->size = size;
    if (item.value <= 0) return;
    item.valueText =
        layer_->addText(fmt::format("{}", item.value), {.size = kBarTextShare * size.width, .color = engine::kBlack},
                        {.x = item.x, .y = cartesiano_.y - size.height / 2, .rotation = 90});
}

void Bar::showDot(Item& item) {
    item.shape->y = cartesiano_.y - item.value * pointsPerUnit_;
    if (item.value <= 0) return;
    item.valueText = layer_->addText(fmt::format("{}", item.value), {.size = kDotTextShare * columnWidth_},
                                     {.x = item.x, .y = item.shape->y - kDotTextRise, .visible = false});
}

void Bar::ViewValueBar(const engine::TouchEvent& touch) {
    for (const Item& item : items_) {
        // Items at or below zero never received a text, so their handle is empty.
        if (!item.valueText) continue;
        // A bar's position is the middle of its base.
        const bool hit = withinReach(touch.position.x, item.x) && withinReach(touch.position.y, item.shape->y);
        if (touch.phase == engine::TouchPhase::began && hit) item.valueText->visible = true;
        // Lifting the finger hides the texts wherever it happens, so a finger that slid off its
        // item leaves none showing.
        if (touch.phase == engine::TouchPhase::ended) item.valueText->visible = false;
    }
}

}  // namespace kit
