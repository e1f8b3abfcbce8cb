#include "game/carousel.hpp"

#include "core/functions/numbers.hpp"
#include "game/menuScreen.hpp"

namespace game {
namespace {

constexpr int kEasingDivisor = 8;
constexpr engine::Vec2 kShadowOffset{10, 12};
constexpr double kArrowInset = kMargin + 40;

}  // namespace

PageSlide::PageSlide(int pages, int storedOffset)
    : pages_(pages),
      limit_(std::max(0, pages - 1) * kPageWidth),
      destiny_(std::clamp(storedOffset, 0, limit_) / kPageWidth * kPageWidth),
      x_(destiny_) {}

void PageSlide::turn(int byPages) {
    destiny_ = std::clamp(destiny_ + byPages * kPageWidth, 0, limit_);
}

int PageSlide::step() const {
    return core::easy(x_, destiny_, kEasingDivisor);
}

Carousel::Carousel(engine::Runtime& runtime, const core::Numbered<std::string>& pictures, int storedOffset, Style style)
    : Group(runtime),
      style_(style),
      slide_(pictures.size(), storedOffset),
      strip_(addGroup()),
      left_(addArrow("bt_left", kArrowInset, -1)),
      right_(addArrow("bt_right", engine::kContentWidth - kArrowInset, +1)) {
    for (int number = 1; number <= pictures.size(); ++number) {
        pages_.append({strip_->addGroup({.x = engine::kCentre.x + (number - 1) * PageSlide::kPageWidth})});
        setPicture(number, pictures[number]);
    }
    strip_->onTap([this] {
        if (atRest()) itemTapped.emit(page());
    });
    update();
    scope().onFrame([this] {
        slide_.advance();
        update();
    });
}

void Carousel::setPicture(int page, const std::string& picture) {
    auto& [group, item] = pages_[page];
    group->removeChildren();
    if (style_.shadowAlpha > 0) {
        auto shadow = group->addImage(picture, {.scale = style_.itemScale, .alpha = style_.shadowAlpha});
        shadow->moveTo(kShadowOffset);
        shadow->color = engine::kBlack;
    }
    item = group->addImage(picture, {.scale = style_.itemScale});
}

engine::Handle<Button> Carousel::addArrow(std::string_view picture, double at, int direction) {
    auto arrow = add<Button>(guiPicture(picture), "", "");
    arrow->x = at;
    if (style_.shadowAlpha > 0) {
        auto shadow = arrow->addImage(guiPicture(picture), {.x = 3, .y = 4, .alpha = 0.5});
        shadow->color = engine::kBlack;
        shadow->toBack();
    }
    arrow->onTap([this, direction] {
        slide_.turn(direction);
        turned.emit();
    });
    return arrow;
}

void Carousel::update() {
    strip_->x = -slide_.x();
    if (!style_.arrowsHideAtEnds) return;
    left_->visible = page() > 1;
    right_->visible = page() < slide_.pages();
}

}  // namespace game
