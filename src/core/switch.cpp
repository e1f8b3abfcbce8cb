/*
 * Builds a labelled switch from four shapes in its owner's group and slides a knob between the
 * ends of a box. The label must come first, because the box takes its place and default size from
 * it. A tap flips the state and clears a flag that the owner's next poll sets again.
 */
#include "core/switch.hpp"

#include <utility>

#include "core/functions/texts.hpp"

namespace core {
namespace {

constexpr engine::Vec2 kShadowOffset{3, 5};
constexpr double kLabelWidthWithGap = 1.2;
constexpr double kKnobShorterBy = 12;
constexpr double kInsetOn = 10;
constexpr double kInsetOff = 5;
constexpr engine::Color kKnobOn{0.1, 0.6, 0.1};
constexpr engine::Color kKnobOff = engine::Color::grey(0.7);

}  // namespace

void Switch::text(std::string label, engine::Vec2 at, std::string font, double size) {
    label = Captilization(std::move(label));
    shadow_ = group_.addText(label, {font, size, engine::kBlack}, {.anchorX = 0});
    shadow_->moveTo(at + kShadowOffset);
    name_ = group_.addText(label, {std::move(font), size}, {.x = at.x, .y = at.y, .anchorX = 0});
}

void Switch::setFillColor(double red, double green, double blue, double alpha) {
    name_->setColor({red, green, blue, alpha});
}

void Switch::box(engine::Vec2 offset, std::optional<double> width, std::optional<double> height) {
    const double fontSize = name_->style().size;
    const engine::Size size{width.value_or(2 * fontSize), height.value_or(fontSize)};
    const engine::Vec2 left = name_->position() + offset + engine::Vec2{name_->width() * kLabelWidthWithGap, 0};
    box_ = group_.addRect(size, {.x = left.x, .y = left.y, .anchorX = 0});
    check_ = group_.addRect({size.width / 2, size.height - kKnobShorterBy}, {.y = left.y});
    // The knob was added without an x; this call gives it one, and its colour.
    off();
    box_->onTap([this] {
        on_ ? off() : on();
        polled_ = false;
    });
}

void Switch::on() {
    on_ = true;
    // The box's x is its left edge, the knob's its middle. With a box 64 wide at 120 and a knob of
    // 32, the knob goes to 158 here and to 141 in `off`.
    check_->x = box_->x + box_->width() - check_->width() / 2 - kInsetOn;
    check_->color = kKnobOn;
}

void Switch::off() {
    on_ = false;
    check_->x = box_->x + check_->width() / 2 + kInsetOff;
    check_->color = kKnobOff;
}

// Two taps between polls give a single true, and `on` or `off` called from code gives none.
bool Switch::checkClick() {
    return !std::exchange(polled_, true);
}

void Switch::destroy() {
    shadow_.remove();
    name_.remove();
    box_.remove();
    check_.remove();
}

}  // namespace core
