#include "host/video/steadyBack.hpp"

#include <array>
#include <limits>

#include "host/video/bitmap.hpp"
#include "host/video/presenter.hpp"

namespace host {
namespace {

// How many frames that draw something the pieces at the back must stay the same before they get a picture of their
// own: half a second.
constexpr int kSteadyFrames = 30;

}  // namespace

std::size_t SteadyBack::follow(const Frame& frame) {
    if (frame.sameAtBack < pieces_) pieces_ = 0;
    steadyPieces_ = steadyFrames_ == 0 ? frame.sameAtBack : std::min(steadyPieces_, frame.sameAtBack);
    // A frame drawn whole has no use for it.
    if (++steadyFrames_ < kSteadyFrames || frame.changed.empty()) return 0;
    steadyFrames_ = 0;
    return steadyPieces_ > pieces_ ? steadyPieces_ : 0;
}

void SteadyBack::make(Target target, const Frame& frame, std::size_t pieces) {
    pieces_ = 0;
    if (!fitPicture(renderer_, picture_, frame.pixels)) return;
    const std::array<engine::Box, 1> surface{engine::Box{0, 0, frame.pixels.width, frame.pixels.height}};
    if (submitter_.within(target, frame.list, surface, frame.pixels, {}, pieces) && takeFrom(target, frame.pixels)) {
        pieces_ = pieces;
    }
}

bool SteadyBack::takeFrom(Target target, engine::Size pixels) {
    if (target.texture) return submitter_.copy(Target{picture_.get()}, target);
    // SDL copies from the window to a texture only by way of memory. It happens once for each new picture.
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    return SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, 0), bitmap.pitch()) == 0 &&
           SDL_UpdateTexture(picture_.get(), nullptr, &bitmap.at(0, 0), bitmap.pitch()) == 0;
}

void SteadyBack::forget() {
    picture_.reset();
    pieces_ = 0;
    steadyFrames_ = 0;
}

void SteadyBack::hasten() {
    steadyFrames_ = kSteadyFrames - 1;
    steadyPieces_ = std::numeric_limits<std::size_t>::max();
}

}  // namespace host
