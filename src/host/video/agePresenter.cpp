/*
 * Draws into a back buffer just what it lacks, from its age and the boxes of recent frames. `draw`
 * works out the boxes due and adds what is new to `drawn_`; `present` swaps and moves that list to
 * the front of the history. A change of size or a `forget` empties the history, after which older
 * buffers cannot be brought up to date by boxes.
 */
#include "host/video/agePresenter.hpp"

namespace host {
namespace {

/// Joins boxes that overlap into the box around both, until none do, so that no pixel is drawn twice.
void join(std::vector<engine::Box>& boxes) {
    // A box that has grown may now overlap one it was compared with earlier, so the passes repeat
    // until one joins nothing.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (!boxes[i].overlaps(boxes[j])) {
                    ++j;
                    continue;
                }
                boxes[i] = boxes[i].united(boxes[j]);
                // The next box slides into place `j`, so `j` is not advanced here.
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

}  // namespace

// A buffer of age n last showed the frame n swaps ago: it missed what the n - 1 frames since then drew.
bool boxesDue(std::span<const engine::Box> changed, std::span<const engine::Box> undrawn, const ShownBoxes& shown,
              int age, std::vector<engine::Box>& due) {
    due.clear();
    // Age 1 needs no history and age 3 needs `shown[0]` and `shown[1]`, so the oldest age that can
    // be served is one more than the number of frames kept.
    if (age <= 0 || static_cast<std::size_t>(age) > shown.size() + 1) return false;
    due.assign(changed.begin(), changed.end());
    due.insert(due.end(), undrawn.begin(), undrawn.end());
    for (int k = 0; k + 1 < age; ++k) due.insert(due.end(), shown[k].begin(), shown[k].end());
    join(due);
    return true;
}

std::unique_ptr<AgePresenter> AgePresenter::open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter,
                                                 bool asked) {
    auto age = BufferAge::open(window, renderer, asked);
    return age ? over(renderer, submitter, std::move(age)) : nullptr;
}

std::unique_ptr<AgePresenter> AgePresenter::over(SDL_Renderer& renderer, Submitter& submitter,
                                                 std::unique_ptr<BufferAge> age) {
    return std::unique_ptr<AgePresenter>(new AgePresenter(renderer, submitter, std::move(age)));
}

engine::Redrawn AgePresenter::draw(const Frame& frame) {
    // The boxes kept are in pixels of the old size and mean nothing in the new one.
    if (frame.pixels != pixels_) forget();
    pixels_ = frame.pixels;
    // A frame with no boxes of its own counts as not known, without asking for the age.
    const bool known = !frame.changed.empty() && boxesDue(frame.changed, drawn_, shown_, age_->age(), due_);
    const engine::Redrawn drawn = back_.draw(Target::window(), frame, due_, known).value_or(engine::Redrawn::whole);
    if (drawn == engine::Redrawn::whole) {
        // One box over the full frame covers whatever was listed before, so it replaces the list.
        drawn_.assign(1, engine::Box{0, 0, frame.pixels.width, frame.pixels.height});
    } else {
        // Only the frame's own boxes are new. Those redrawn to catch up are already in `drawn_` or
        // `shown_`, and adding `due_` would make each later frame repeat them.
        drawn_.insert(drawn_.end(), frame.changed.begin(), frame.changed.end());
    }
    return drawn;
}

void AgePresenter::present() {
    // The swap reads `drawn_`, so it must come before the list is moved into the history.
    age_->swap(drawn_, pixels_);
    shown_.push_front(std::move(drawn_));
    if (shown_.size() > kFramesKept) shown_.pop_back();
    // A moved-from vector has no promised content, so it is emptied before the next frame adds to
    // it.
    drawn_.clear();
}

void AgePresenter::forget() {
    back_.forget();
    shown_.clear();
    drawn_.clear();
}

}  // namespace host
