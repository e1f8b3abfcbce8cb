#pragma once

#include <optional>
#include <span>

#include "engine/paint/changes.hpp"
#include "host/video/submitter.hpp"

namespace host {

struct Frame;

/// Behind moving pieces there is often much that stays, such as a background. Once the pieces at the back of the
/// frames have stayed the same for a while, a frame draws them alone first, on the target where its boxes are drawn,
/// and what they gave there is copied into a picture of their own. A box then costs a copy of that and the pieces in
/// front, where it would cost all the pieces that reach into it. Being a copy of the target's own pixels, the picture
/// gives each pixel as drawing everything there does, down to the last bit of every smooth edge.
class SteadyBack {
public:
    SteadyBack(SDL_Renderer& renderer, Submitter& submitter) : renderer_(renderer), submitter_(submitter) {}

    /// Draws the frame on a target that holds the last one, if `lastIsThere`: within `boxes`, from the picture, or
    /// whole when there are none, when the last is not there, or when the picture is due and made first. Says which;
    /// nothing when the target cannot be drawn on.
    std::optional<engine::Redrawn> draw(Target target, const Frame& frame, std::span<const engine::Box> boxes,
                                        bool lastIsThere);
    /// Lets go of the picture, which may be lost or show what the frames no longer do.
    void forget();

private:
    /// How many frames that draw something the pieces at the back must stay the same before they get a picture of
    /// their own, unless the frame says that they are steady: half a second.
    static constexpr int kSteadyFrames = 30;

    /// Follows a frame that draws something, before it is drawn, and says how many of its first pieces are due a
    /// picture now: 0 but in a frame drawn in part, once they have stayed the same for long enough.
    std::size_t follow(const Frame& frame);
    /// Draws the frame's first `pieces` pieces alone, all over the target, and copies what they gave into the picture.
    /// The target is then to be drawn whole.
    void make(Target target, const Frame& frame, std::size_t pieces);
    /// Copies all of the target into the picture.
    bool takeFrom(Target target, engine::Size pixels);

    SDL_Renderer& renderer_;
    Submitter& submitter_;
    OwnedTexture picture_;
    /// How many pieces it holds; 0 while it holds none that the frames still begin with.
    std::size_t pieces_ = 0;
    /// The fewest pieces that the frames have begun with unchanged, over the last `steadyFrames_`.
    std::size_t steadyPieces_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace host
