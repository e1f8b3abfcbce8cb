#include "host/video/steadyBack.hpp"

#include <array>

#include "host/video/presenter.hpp"

namespace host {
namespace {

// How many frames that draw something the pieces at the back must stay the same before they get a picture of their
// own: half a second.
constexpr int kSteadyFrames = 30;

}  // namespace

void SteadyBack::follow(const Frame& frame) {
    if (frame.sameAtBack < pieces_) pieces_ = 0;
    steadyPieces_ = steadyFrames_ == 0 ? frame.sameAtBack : std::min(steadyPieces_, frame.sameAtBack);
    // A frame drawn whole has no use for it.
    if (++steadyFrames_ < kSteadyFrames || frame.changed.empty()) return;
    steadyFrames_ = 0;
    if (steadyPieces_ > pieces_) make(frame, steadyPieces_);
}

void SteadyBack::make(const Frame& frame, std::size_t pieces) {
    pieces_ = 0;
    if (!fitPicture(renderer_, picture_, frame.pixels)) return;
    const std::array<engine::Box, 1> surface{engine::Box{0, 0, frame.pixels.width, frame.pixels.height}};
    if (submitter_.within(Target{picture_.get(), upsideDown_}, frame.list, surface, frame.pixels, {}, pieces)) {
        pieces_ = pieces;
    }
}

void SteadyBack::forget() {
    picture_.reset();
    pieces_ = 0;
    steadyFrames_ = 0;
}

}  // namespace host
