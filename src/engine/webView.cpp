/*
 * Lays an HTML page out in a group and slides that group up and down behind a clip as large as the
 * view. Finger, wheel and glide differ only in the offset they ask for: scrollTo clamps it and
 * places both page and indicator. While a finger holds the page, grip_ is set and glide measures
 * the speed; after the release the same function spends that speed, frame by frame.
 */
#include "engine/webView.hpp"

#include <cmath>
#include <numeric>

#include "engine/runtime.hpp"

namespace engine {
namespace {

constexpr double kIndicatorWidth = 6;
constexpr double kIndicatorMargin = 4;
constexpr double kShortestIndicator = 40;
constexpr Color kIndicatorColor = Color::hex(0x6B7899, 0.7);
// The share of its speed that a flicked page keeps from one frame to the next.
constexpr double kGlide = 0.94;
constexpr double kSlowestGlide = 0.2;

}  // namespace

WebView::WebView(Runtime& runtime, Size size) : Group(runtime), size_(size) {
    clip = Box::centred(size);
    addRect(size);
    page_ = addGroup({.x = clip->left});
    indicator_ = addRoundedRect({}, kIndicatorWidth / 2,
                                {.x = clip->right - kIndicatorMargin, .anchorX = 1, .anchorY = 0}, kIndicatorColor);
    scrollTo(0);

    onTouch([this](const TouchEvent& touch) { return drag(touch); });
    // A drag goes on when the finger strays off the view.
    scope().onTouch(
        [this](const TouchEvent& touch) { return grip_ && touch.phase != TouchPhase::began && drag(touch); });
    scope().listen(runtime.input.wheel, [this](double points) {
        if (!visible) return;
        speed_ = 0;
        scrollTo(scroll_ + points);
    });
    scope().listen(runtime.animations, [this] { glide(); });
}

void WebView::request(std::string url) {
    // Without the cancel, a slow reply to an earlier address could replace the page asked for
    // last.
    if (request_) runtime().network.cancel(*request_);
    request_ = scope().request({.url = std::move(url)}, [this](const HttpResponse& response) {
        request_.reset();
        showHtml(response.isError() ? "<p>The page could not be loaded.</p>" : response.body);
    });
}

void WebView::showHtml(std::string_view html) {
    page_->removeChildren();
    // The height must be known before scrollTo, which derives its range from it.
    pageHeight_ = runtime().graphics.layOutHtml(html, size_.width, *page_);
    speed_ = 0;
    scrollTo(0);
}

void WebView::scrollTo(double offset) {
    const double range = std::max(pageHeight_ - size_.height, 0.0);
    scroll_ = std::clamp(offset, 0.0, range);
    page_->y = -size_.height / 2 - scroll_;

    indicator_->visible = range > 0;
    // A page that fits has a range of 0, and leaving here keeps the divisions below from dividing
    // by zero.
    if (!indicator_->visible) return;
    const double track = size_.height - 2 * kIndicatorMargin;
    // The indicator takes the share of the track that the view takes of the page. View 480, page
    // 1920: the track is 472 and the length 118. Scrolled 720 of 1440, its top is at -236 + 354 /
    // 2 = -59, so it stands in the middle.
    const double length = std::max(track * size_.height / pageHeight_, kShortestIndicator);
    indicator_->size = {kIndicatorWidth, length};
    indicator_->y = -track / 2 + (track - length) * scroll_ / range;
}

bool WebView::drag(const TouchEvent& touch) {
    const double fingerY = contentToLocal(touch.position).y;
    if (touch.phase == TouchPhase::began) {
        // Gripped at height 50 with the page scrolled 100, the grip is 150; a finger that moves up
        // to 20 then asks for 130. Since nothing is added up, handling a touch twice gives the
        // same offset.
        grip_ = scroll_ + fingerY;
        lastScroll_ = scroll_;
        speed_ = 0;
    }
    if (grip_) scrollTo(*grip_ - fingerY);
    if (!touch.held()) grip_.reset();
    return true;
}

void WebView::glide() {
    if (grip_) {
        // Averaging smooths the speed and lets it fade under a resting finger, 8, 4, 2, so a page
        // held still before the release hardly glides.
        speed_ = std::midpoint(speed_, scroll_ - lastScroll_);
        lastScroll_ = scroll_;
    } else if (std::abs(speed_) > kSlowestGlide) {
        scrollTo(scroll_ + speed_);
        speed_ *= kGlide;
    }
}

}  // namespace engine
