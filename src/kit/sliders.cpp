/*
 * Turns drags into an offset that follows the finger and then glides to rest. Began and Moved only
 * record the touch; Ended works out a throw, from which DefineDestiny picks the resting place.
 * Apart from SetPosition, the offset changes only in Update, which must therefore run every frame.
 * SetLimits comes before SetMarkPage and SetMarkBar, because the dots and the thumb's length are
 * taken from its results.
 */
#include "kit/sliders.hpp"

#include <limits>
#include <stdexcept>

#include "core/paging.hpp"
#include "engine/utf8.hpp"

namespace kit {
namespace {

// Speed is counted in whole fiftieths of a point per millisecond, and each of those throws the content five points.
constexpr double kSpeedUnits = 50;
constexpr double kThrowPerUnit = 5;
constexpr double kGlideDivisor = 16;

constexpr double kDotRowCentre = 310;
constexpr double kDotRadius = 0.2;  // Of the spacing.
constexpr double kMarkRadius = 0.25;
constexpr double kBarThickness = 16;
constexpr double kBarInset = 18;  // From the screen's edge to the bar's inner side.
constexpr double kTrackAlpha = 0.4;
constexpr double kTrackOutline = 2;
constexpr double kThumbAlpha = 0.3;

bool isHorizontal(std::string_view direction) {
    const std::string word = engine::utf8::lower(direction);
    if (word != "horizontal" && word != "vertical") {
        throw std::invalid_argument("a scroller is horizontal or vertical, not \"" + std::string(direction) + '"');
    }
    return word == "horizontal";
}

}  // namespace

Sliders::Sliders(engine::Group& group, std::string_view direction)
    : horizontal_(isHorizontal(direction)), marks_(group) {}

void Sliders::SetLimits(double contentSize, Mode mode) {
    // Never less than a page, so limit_ cannot be negative and the clamp in DefineDestiny stays
    // valid. Content of 2.5 pages gives a limit of 2 pages when paged, and of 1.5 when free.
    const double size = std::max(contentSize, pageLength());
    mode_ = mode;
    maxPage_ = static_cast<int>(std::ceil(size / pageLength()));
    limit_ = (mode == Mode::paged ? maxPage_ * pageLength() : size) - pageLength();
}

void Sliders::Began(const engine::TouchEvent& touch) {
    heldSince_ = touch.time;
    fingerStart_ = finger_ = along(touch.position);
    clicked_ = true;
}

void Sliders::Moved(const engine::TouchEvent& touch) {
    if (!clicked_) return;
    finger_ = along(touch.position);
    if (finger_ != fingerStart_) action_ = true;
}

void Sliders::Ended(const engine::TouchEvent& touch) {
    if (!clicked_) return;
    clicked_ = false;
    const double distance = core::nearest((along(touch.position) - fingerStart_) * kSpeedUnits);
    // A tap keeps the old destiny_, so a glide that it held up goes on to the same place.
    if (distance == 0) return;

    // 100 points in 200 ms make 5000 / 200 = 25 units and a throw of 125 points. A drag that took
    // no measurable time gets an infinite throw, which the clamp stops at the limit.
    const auto duration = static_cast<double>((touch.time - heldSince_).count());
    throw_ = duration > 0 ? kThrowPerUnit * core::nearest(distance / duration)
                          : std::copysign(std::numeric_limits<double>::infinity(), distance);
    DefineDestiny();
}

void Sliders::DefineDestiny() {
    destiny_ = std::clamp(offset_ + throw_, -limit_, 0.0);
    if (mode_ == Mode::paged) destiny_ = core::snapToPage(destiny_, pageLength());
}

double Sliders::Update() {
    if (clicked_) {
        // restOffset_ was last set by glide(), so a finger that lands during a glide takes hold of
        // the content where it is.
        offset_ = restOffset_ + finger_ - fingerStart_;
    } else {
        glide();
    }
    UpdateMarkPage();
    // With free content of four pages the thumb is a quarter page long; at the last offset, -3
    // pages, it stands at 3/4 of a page and just reaches the end.
    if (thumb_) (horizontal_ ? thumb_->x : thumb_->y) = -offset_ * shareShown();
    return offset_;
}

void Sliders::glide() {
    const int step = core::easy(destiny_, offset_, kGlideDivisor);
    if (step == 0) action_ = false;
    // The step is a whole number, and once it is 0 the content is put exactly on its target.
    restOffset_ = offset_ = step == 0 ? destiny_ : offset_ + step;
}

int Sliders::GetPage() const {
    return core::pageAt(std::abs(offset_), pageLength(), maxPage_);
}

void Sliders::SetMarkPage(double spacing, double y) {
    for (const auto& dot : dots_) dot.remove();
    dots_.clear();
    mark_.remove();

    marks_->toFront();
    // Three pages with a spacing of 20 put the dots at 290, 310 and 330.
    const double first = kDotRowCentre - (maxPage_ - 1) * spacing / 2;
    for (int i = 0; i < maxPage_; ++i) {
        dots_.push_back(marks_->addCircle(kDotRadius * spacing, {.x = first + i * spacing, .y = y}));
    }
    if (!dots_.empty()) mark_ = marks_->addCircle(kMarkRadius * spacing, {.x = first, .y = y});
}

void Sliders::UpdateMarkPage() {
    // The content may have grown since the dots were made.
    if (mark_) mark_->x = dots_[std::min<std::size_t>(GetPage(), dots_.size()) - 1]->x;
}

void Sliders::SetColorForeground(double red, double green, double blue) {
    for (const auto& dot : dots_) dot->color = core::SetColor(red, green, blue);
}

void Sliders::SetColorBackground(double red, double green, double blue) {
    if (mark_) mark_->color = core::SetColor(red, green, blue);
}

void Sliders::SetMarkBar() {
    const auto addBar = [this](double length, double alpha) {
        return horizontal_ ? marks_->addRect({length, kBarThickness},
                                             engine::cornerAt({0, engine::kContentHeight - kBarInset}, alpha))
                           : marks_->addRect({kBarThickness, length},
                                             engine::cornerAt({engine::kContentWidth - kBarInset, 0}, alpha));
    };
    marks_->toFront();
    addBar(pageLength(), kTrackAlpha)->stroke.width = kTrackOutline;
    thumb_ = addBar(pageLength() * shareShown(), kThumbAlpha);
}

}  // namespace kit
