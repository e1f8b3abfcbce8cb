/*
 * Redraws the changed boxes of a frame over a kept picture of its unchanging back pieces, or else
 * draws the frame whole. A frame goes through follow first, which decides whether a picture is
 * due, and make then draws and copies it. What ties them together is pieces_: while it is 0, a box
 * starts from black and needs every piece that reaches into it.
 */
#include "host/video/steadyBack.hpp"

#include <array>

#include "host/video/bitmap.hpp"
#include "host/video/presenter.hpp"
#include "host/video/readBack.hpp"

namespace host {

std::optional<engine::Redrawn> SteadyBack::draw(Target target, const Frame& frame, std::span<const engine::Box> boxes,
                                                bool lastIsThere) {
    const std::size_t due = follow(frame);
    if (due > 0) make(target, frame, due);
    // Making a picture leaves the target with the back pieces alone, so the whole frame must
    // follow, even when the copy failed.
    if (due > 0 || boxes.empty() || !lastIsThere) {
        if (!submitter_.whole(target, frame.list, engine::kBlack)) return std::nullopt;
        return engine::Redrawn::whole;
    }
    if (!submitter_.within(target, frame.list, boxes, frame.pixels, {picture_.get(), pieces_})) return std::nullopt;
    return engine::Redrawn::part;
}

std::size_t SteadyBack::follow(const Frame& frame) {
    if (frame.sameAtBack < pieces_) pieces_ = 0;
    // From 29, the increment below reaches 30 at once, so a steady frame does not wait.
    if (frame.steady) steadyFrames_ = kSteadyFrames - 1;
    const bool first = steadyFrames_ == 0 || frame.steady;
    steadyPieces_ = first ? frame.sameAtBack : std::min(steadyPieces_, frame.sameAtBack);
    // A frame drawn whole has no use for it.
    if (++steadyFrames_ < kSteadyFrames || frame.changed.empty()) return 0;
    steadyFrames_ = 0;
    return steadyPieces_ > pieces_ ? steadyPieces_ : 0;
}

void SteadyBack::make(Target target, const Frame& frame, std::size_t pieces) {
    // Zero until the copy succeeds, so that a failure leaves no stale picture in use.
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
    const Bitmap bitmap = readPixels(renderer_, target, pixels);
    return !bitmap.empty() && SDL_UpdateTexture(picture_.get(), nullptr, &bitmap.at(0, 0), bitmap.pitch()) == 0;
}

void SteadyBack::forget() {
    picture_.reset();
    pieces_ = 0;
    steadyFrames_ = 0;
}

}  // namespace host
