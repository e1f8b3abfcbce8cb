#pragma once

#include "host/video/submitter.hpp"

namespace host {

struct Frame;

/// Behind moving pieces there is often much that stays, such as a background. Once the pieces at the back of the
/// frames have stayed the same for a while, they are drawn into a picture of their own, and a box then costs a copy of
/// that and the pieces in front, where it would cost all the pieces that reach into it.
class SteadyBack {
public:
    /// Its picture is drawn the way up of the target that the boxes are drawn on.
    SteadyBack(SDL_Renderer& renderer, Submitter& submitter, bool upsideDown)
        : renderer_(renderer), submitter_(submitter), upsideDown_(upsideDown) {}

    /// Follows a frame that draws something, before it is drawn.
    void follow(const Frame& frame);
    /// Draws the frame's first pieces into the picture.
    void make(const Frame& frame, std::size_t pieces);
    /// What a box of the frame that was followed last starts from.
    BackPicture picture() const { return {{picture_.get(), upsideDown_}, pieces_}; }
    /// Lets go of the picture, which may be lost or show what the frames no longer do.
    void forget();

private:
    SDL_Renderer& renderer_;
    Submitter& submitter_;
    bool upsideDown_;
    OwnedTexture picture_;
    /// How many pieces it holds; 0 while it holds none that the frames still begin with.
    std::size_t pieces_ = 0;
    /// The fewest pieces that the frames have begun with unchanged, over the last `steadyFrames_`.
    std::size_t steadyPieces_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace host
