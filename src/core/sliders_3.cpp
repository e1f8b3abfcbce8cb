/*
 * Turns touches on a rectangle into a scroll offset for two independent axes. A touch stores where
 * both axes start, moves set the offset straight from the finger, and the release picks a destiny
 * that a 1 ms timer then glides to. A tapped page dot only leaves its offset behind, and the
 * area's release takes it up. The timer also passes the offset on to the dots or bars.
 */
#include "core/sliders_3.hpp"

#include "core/paging.hpp"
#include "engine/runtime.hpp"

namespace core {
namespace {

using engine::Millis;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kTapSlack = 10;  // Points that a finger may stray and still tap.
constexpr Millis kLongestFlick = 400ms;
// A flick throws the content as far as the finger would have gone in this time.
constexpr Millis kFreeCarry = 400ms;
constexpr Millis kPagedCarry = 500ms;
constexpr double kGlideDivisor = 10;

}  // namespace

// The limit may lie on either side of 0: with -300 the range is -300 to 0, and std::clamp needs
// its bounds in order.
double Sliders3::Axis::clamped(double value) const {
    return std::clamp(value, std::min(limit, 0.0), std::max(limit, 0.0));
}

void Sliders3::Axis::jumpTo(double value) {
    offset = clamped(value);
    destiny = value;
}

void Sliders3::Axis::grab() {
    offsetAtStart = offset;
    pull = 0;
}

// An inactive axis keeps the pull of 0 from grab, so the finger does not move it.
void Sliders3::Axis::follow(double distance, bool holdWithinLimit) {
    if (active) pull = distance;
    offset = nearest(offsetAtStart + pull);
    if (holdWithinLimit) offset = clamped(offset);
}

// A pull of 60 in 120 ms is 0.5 a millisecond, and 400 ms of carry adds 200 to the offset.
void Sliders3::Axis::flick(Millis duration, Millis carry) {
    // A touch can begin and end within one tick of the clock.
    const double speed = pull / static_cast<double>(std::max(duration, 1ms).count());
    destiny = offset + nearest(speed * static_cast<double>(carry.count()));
}

void Sliders3::Axis::releaseFree(Millis duration) {
    if (duration > kLongestFlick) {
        destiny = offset;
    } else if (active) {
        flick(duration, kFreeCarry);
    }
}

void Sliders3::Axis::releasePaged(Millis duration, double pageLength) {
    if (active && duration <= kLongestFlick) {
        flick(duration, kPagedCarry);
    } else if (active) {
        // On pages of 480 a slow drag turns the page beyond 160; a shorter one goes back to where
        // it began.
        destiny = std::abs(pull) > pageLength / 3 ? destiny + Sgn(pull) * pageLength : offsetAtStart;
    }
    destiny = snapToPage(destiny, pageLength);
}

Sliders3::Sliders3(engine::Runtime& runtime) : Group(runtime), area_(addRect({})) {
    setArea(engine::kCentre, engine::kContentSize);
    touches_ = area_->onTouch([this](const engine::TouchEvent& touch) { touchArea(touch); });
    // A timer runs before the frame listeners, so the owner reads this frame's offset.
    scope().every(1ms, [this] { updateSlider(); });
}

void Sliders3::setArea(Vec2 centre, engine::Size size, double opacity) {
    area_->moveTo(centre);
    area_->size = size;
    area_->alpha = opacity;
}

void Sliders3::setLimits(double limitX, double limitY) {
    across_.limit = limitX;
    down_.limit = limitY;
    if (limitX == 0 && limitY == 0) return;
    across_.active = limitX != 0;
    down_.active = limitY != 0;
}

void Sliders3::setPointer(std::string_view style, std::optional<double> dotRowY) {
    pointer_.remove();
    if (style == "circle") {
        pointer_ = add<PageDots>(area_->size, across_.limit, dotRowY, [this](double offset) { dotOffset_ = offset; });
    } else {
        pointer_ = add<ScrollBars>(area_->toParent().apply(area_->localBounds()), Vec2{across_.limit, down_.limit});
    }
    pointer_->show({across_.offset, down_.offset}, touching_);
}

void Sliders3::destroy() {
    runtime().transitions.cancelAll();
    runtime().timers.cancelAll();
    touches_.cancel();
}

void Sliders3::touchArea(const engine::TouchEvent& touch) {
    if (paused_ || touch.phase == TouchPhase::cancelled) {
        // Counts as a drag, so a button that asks moved does not act on this touch.
        dragged_ = true;
        return;
    }
    if (touch.phase == TouchPhase::began) grab(touch);
    // Before any touch began here, there is nothing to measure a drag from.
    if (!lastBegan_) return;
    if (touch.phase == TouchPhase::moved) follow(touch.position);
    if (touch.phase == TouchPhase::ended) release(touch.time - lastBegan_->since);
}

void Sliders3::grab(const engine::TouchEvent& touch) {
    lastBegan_ = {.start = touch.position, .since = touch.time};
    touching_ = true;
    dragged_ = false;
    across_.grab();
    down_.grab();
}

void Sliders3::follow(Vec2 position) {
    touching_ = true;
    across_.follow(lastBegan_->start.x - position.x, fix_);
    down_.follow(lastBegan_->start.y - position.y, fix_);
    // Not taken back here: a finger that returns to its start is still a drag until the next touch
    // begins.
    if (std::max(std::abs(across_.pull), std::abs(down_.pull)) > kTapSlack) dragged_ = true;
}

void Sliders3::release(Millis duration) {
    touching_ = false;
    if (stylus_ == Style::free) {
        across_.releaseFree(duration);
        down_.releaseFree(duration);
    } else {
        across_.releasePaged(duration, area_->size.width);
        down_.releasePaged(duration, area_->size.height);
    }
    // The tapped dot overrides the release's own choice, and is cleared so the next release is not
    // sent there too.
    if (dotOffset_) across_.destiny = *dotOffset_;
    dotOffset_.reset();

    for (Axis* axis : {&across_, &down_}) {
        // Clamped after the choices above, so a flick past the end comes to rest at the limit.
        axis->destiny = axis->clamped(axis->destiny);
        if (axis->destiny != axis->offset) gliding_ = true;
    }
}

void Sliders3::updateSlider() {
    if (gliding_) glide();
    if (pointer_) pointer_->show({across_.offset, down_.offset}, touching_);
}

void Sliders3::glide() {
    // Set again only if an axis still moved, so the glide ends in the first round where both steps
    // are 0.
    gliding_ = false;
    for (Axis* axis : {&across_, &down_}) {
        const int step = easy(axis->destiny, axis->offset, kGlideDivisor);
        axis->offset += step;
        if (step != 0) gliding_ = true;
    }
}

}  // namespace core
