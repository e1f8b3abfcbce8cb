/*
 * Shows pictures on a strip, one page apart, and slides it sideways to the chosen one. An arrow
 * only moves the destination in PageSlide; the frame handler then advances the offset, and update
 * gives it to the strip with its sign reversed. The page number follows the destination, so it is
 * already the new one while the strip still moves.
 */
#include "game/carousel.hpp"

#include "core/functions/numbers.hpp"
#include "game/menuScreen.hpp"

namespace game {
namespace {

constexpr int kEasingDivisor = 8;
constexpr engine::Vec2 kShadowOffset{10, 12};
constexpr engine::Vec2 kArrowShadowOffset{3, 4};
constexpr double kArrowInset = kMargin + 52;

}  // namespace

// The stored offset is clamped and then rounded down to a whole page: with 3 pages the limit is
// 1280, so 700 becomes 640 and 5000 becomes 1280. No pages give a limit of 0.
PageSlide::PageSlide(int pages, int storedOffset)
    : pages_(pages),
      limit_(std::max(0, pages - 1) * kPageWidth),
      destiny_(std::clamp(storedOffset, 0, limit_) / kPageWidth * kPageWidth),
      x_(destiny_) {}

void PageSlide::turn(int byPages) {
    destiny_ = std::clamp(destiny_ + byPages * kPageWidth, 0, limit_);
}

// The step is taken away from x_, so it has to be positive while x_ lies beyond the destination.
int PageSlide::step() const {
    return core::easy(x_, destiny_, kEasingDivisor);
}

// The arrows are made after style_, whose shadow setting addArrow reads, and after the strip, so
// that they stand over it.
Carousel::Carousel(engine::Runtime& runtime, const core::Numbered<std::string>& pictures, int storedOffset, Style style)
    : Group(runtime),
      style_(std::move(style)),
      slide_(pictures.size(), storedOffset),
      strip_(addGroup()),
      left_(addArrow("bt_left", kArrowInset, -1)),
      right_(addArrow("bt_right", engine::kContentWidth - kArrowInset, +1)) {
    for (int number = 1; number <= pictures.size(); ++number) {
        const engine::Placement middle{.x = engine::kCentre.x + (number - 1) * PageSlide::kPageWidth};
        if (!style_.stand.empty()) strip_->addImage(style_.stand, middle);
        pages_.append({strip_->addGroup(middle)});
        // The tap belongs to the page's group and not to its picture, so it outlasts setPicture.
        pages_[number].group->onTap([this] {
            if (atRest()) itemTapped.emit(page());
        });
        setPicture(number, pictures[number]);
    }
    // Puts the strip at the stored offset before the first frame.
    update();
    scope().onFrame([this] {
        slide_.advance();
        update();
    });
}

void Carousel::setPicture(int page, const std::string& picture) {
    auto& [group, item] = pages_[page];
    // Clears the old shadow along with the old picture.
    group->removeChildren();
    item = group->addImage(picture, {.scale = style_.itemScale});
    if (style_.shadowAlpha > 0) addShadow(*item, kShadowOffset, style_.shadowAlpha);
}

engine::Handle<Button> Carousel::addArrow(std::string_view picture, double at, int direction) {
    auto arrow = add<Button>(guiPicture(picture), "", "");
    arrow->x = at;
    if (style_.shadowAlpha > 0) addShadow(*arrow->face, kArrowShadowOffset);
    arrow->onTap([this, direction] {
        slide_.turn(direction);
        // This is emitted even at the first or last page, where the turn changes nothing.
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
