#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/color.hpp"
#include "engine/paint/drawList.hpp"
#include "host/video/sdl.hpp"

namespace host {

/// Where a pass draws: what the window shows next, or a texture that can be drawn on.
struct Target {
    SDL_Texture* texture = nullptr;  ///< Null for the window.

    static Target window() { return {}; }
};

/// A picture of a frame's first `pieces` pieces alone, as the target that a box is drawn on gave them: the box can
/// start from a copy of it rather than from black, and draw only the pieces in front. None while `pieces` is 0.
struct BackPicture {
    SDL_Texture* picture = nullptr;
    std::size_t pieces = 0;
};

/// Makes the picture, a texture to draw frames on, anew unless it is of that size already. False when there can be
/// none.
bool fitPicture(SDL_Renderer& renderer, OwnedTexture& picture, engine::Size pixels);

/// Hands a frame's triangles to SDL. Each pass turns the renderer to its own target, with no clip, a viewport of all
/// of it and no blending for fills, so that nothing a pass leaves behind reaches the next.
class Submitter {
public:
    static constexpr std::size_t kAllPieces = std::numeric_limits<std::size_t>::max();

    explicit Submitter(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// All of the list, over the ground. False when the target cannot be drawn on.
    bool whole(Target target, const engine::DrawList& list, engine::Color ground);
    /// Within each box, the back picture or else black, and then those of the list's pieces from the back picture's
    /// up to `end` that reach into the box, in runs of one batch each. The list is the whole frame, so the boxes come
    /// out as they would in it.
    bool within(Target target, const engine::DrawList& list, std::span<const engine::Box> boxes, engine::Size surface,
                const BackPicture& back = {}, std::size_t end = kAllPieces);
    /// The picture over all of the target, pixel for pixel, unblended.
    bool copy(Target target, Target picture);

private:
    /// Turns the renderer to the target. False when it cannot.
    bool begin(Target target);
    void triangles(const engine::DrawList& list, const engine::Batch& batch, int firstIndex, int indexCount,
                   const engine::Box& clip);

    SDL_Renderer& renderer_;
    /// The whole pixels that each piece of the list can touch.
    std::vector<engine::Box> piecePixels_;
};

}  // namespace host
