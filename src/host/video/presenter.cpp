/*
 * Picks the way that frames take to the window, and draws them for two of the ways: whole each
 * time, or into a copy of the window that is then put on it. The copy can be drawn in part only
 * while it holds the last frame, which `copyIsLast_` tracks; whatever breaks that makes the next
 * frame start whole.
 */
#include "host/video/presenter.hpp"

#include <array>
#include <string_view>

#include "host/video/partPresenter.hpp"

namespace host {

std::unique_ptr<Presenter> Presenter::open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter,
                                           bool shown) {
    const char* asked = SDL_getenv("VELGRIN_REDRAW");
    // A `string_view` must not be made from null, which is what an unset variable gives.
    const std::string_view redraw = asked ? asked : "";
    if (redraw == "whole") return std::make_unique<SwapPresenter>(renderer, submitter);
    // Other words count as if nothing were asked, and a surface that is not shown goes straight to
    // the copy.
    if (shown && redraw != "copy") {
        if (auto part = PartPresenter::open(window, renderer, submitter)) return part;
    }
    return std::make_unique<CopyPresenter>(renderer, submitter);
}

// A part after a frame drawn whole may be drawn whole again, and only the next in part; then one makes a picture of
// all the frame's pieces, and one more is drawn from it.
void Presenter::warmUp(const Frame& frame) {
    // The box is tiny but must be there, since a frame without boxes means one to be drawn whole.
    const std::array<engine::Box, 1> corner{engine::Box{0, 0, 1, 1}};
    const std::size_t all = frame.list.pieces.size();
    const Frame whole{frame.list, frame.pixels, {}, all};
    const Frame part{frame.list, frame.pixels, corner, all};
    draw(whole);
    for (int parts = 0; parts < 2; ++parts) draw(part);
    SteadyBack* steadyBack = back();
    if (!steadyBack) return;
    steadyBack->hasten();
    for (int parts = 0; parts < 2; ++parts) draw(part);
    // The picture made while warming up must not serve the real frames.
    steadyBack->forget();
}

engine::Redrawn SwapPresenter::draw(const Frame& frame) {
    submitter_.whole(Target::window(), frame.list, engine::kBlack);
    return engine::Redrawn::whole;
}

engine::Redrawn CopyPresenter::draw(const Frame& frame) {
    // This comes before the early returns, so that `back_` hears of every frame, also of those
    // drawn whole.
    const std::size_t due = back_.follow(frame);
    if (frame.changed.empty() || !fitPicture(renderer_, copy_, frame.pixels)) return drawWhole(frame);
    const Target copy{copy_.get()};
    if (due > 0) back_.make(copy, frame, due);
    // A frame that first makes the picture of the back pieces is drawn whole, even if the copy
    // held the last frame.
    const bool onLast = copyIsLast_ && due == 0;
    copyIsLast_ = onLast ? submitter_.within(copy, frame.list, frame.changed, frame.pixels, back_.picture())
                         : submitter_.whole(copy, frame.list, engine::kBlack);
    // If the copy cannot be drawn or shown, the frame still goes straight to the window.
    if (!copyIsLast_ || !show(copy, frame.pixels)) return drawWhole(frame);
    return onLast ? engine::Redrawn::part : engine::Redrawn::whole;
}

// The blit is tried first; where there is none or it fails, the submitter draws the copy.
bool CopyPresenter::show(Target copy, engine::Size pixels) {
    return (blit_ && blit_->toWindow(copy, pixels)) || submitter_.copy(Target::window(), copy);
}

engine::Redrawn CopyPresenter::drawWhole(const Frame& frame) {
    // This frame bypasses the copy, which therefore no longer holds the last one.
    copyIsLast_ = false;
    submitter_.whole(Target::window(), frame.list, engine::kBlack);
    return engine::Redrawn::whole;
}

void CopyPresenter::forget() {
    copy_.reset();
    copyIsLast_ = false;
    back_.forget();
}

}  // namespace host
