#include "host/video/agePresenter.hpp"

namespace host {
namespace {

/// Joins boxes that overlap into the box around both, until none do, so that no pixel is drawn twice.
void join(std::vector<engine::Box>& boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (!boxes[i].overlaps(boxes[j])) {
                    ++j;
                    continue;
                }
                boxes[i] = boxes[i].united(boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

}  // namespace

std::unique_ptr<AgePresenter> AgePresenter::open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter,
                                                 bool asked) {
    auto age = BufferAge::open(window, renderer, asked);
    if (!age) return nullptr;
    return std::unique_ptr<AgePresenter>(new AgePresenter(renderer, submitter, std::move(age)));
}

engine::Redrawn AgePresenter::draw(const Frame& frame) {
    if (frame.pixels != pixels_) forget();
    pixels_ = frame.pixels;
    // A buffer of age n last showed the frame n swaps ago: it missed what the n - 1 frames since then drew.
    const std::size_t age = frame.changed.empty() ? 0 : static_cast<std::size_t>(std::max(age_->age(), 0));
    const bool known = age > 0 && age <= shown_.size() + 1;
    due_.clear();
    if (known) {
        due_.assign(frame.changed.begin(), frame.changed.end());
        due_.insert(due_.end(), drawn_.begin(), drawn_.end());
        for (std::size_t k = 0; k + 1 < age; ++k) due_.insert(due_.end(), shown_[k].begin(), shown_[k].end());
        join(due_);
    }
    const engine::Redrawn drawn = back_.draw(Target::window(), frame, due_, known).value_or(engine::Redrawn::whole);
    if (drawn == engine::Redrawn::whole) {
        drawn_.assign(1, engine::Box{0, 0, frame.pixels.width, frame.pixels.height});
    } else {
        drawn_.insert(drawn_.end(), frame.changed.begin(), frame.changed.end());
    }
    return drawn;
}

void AgePresenter::present() {
    age_->swap(drawn_, pixels_);
    shown_.push_front(std::move(drawn_));
    if (shown_.size() > kFramesKept) shown_.pop_back();
    drawn_.clear();
}

void AgePresenter::forget() {
    back_.forget();
    shown_.clear();
    drawn_.clear();
}

}  // namespace host
