#pragma once

#include "engine/paint/drawList.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/submitter.hpp"

namespace host {

/// What drawing a frame whole gives on the target where a presenter draws its frames, which meets pixels as that
/// target does: what a window that shows frames drawn in part is held against. The target's own pixels are read
/// first into a texture of their own and put back after, so that the next frame draws over what the presenter
/// left, and not over the frame drawn whole. Empty when it cannot.
Bitmap drawnWholeOn(SDL_Renderer& renderer, Submitter& submitter, Target canvas, const engine::DrawList& list,
                    engine::Size pixels);

}  // namespace host
