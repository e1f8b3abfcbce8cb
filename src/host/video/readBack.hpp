#pragma once

#include "engine/geometry.hpp"
#include "host/video/bitmap.hpp"
#include "host/video/submitter.hpp"

namespace host {

/// Reads all of a target's pixels, `pixels` in size, with the first row at the top as SDL draws it. Empty when it
/// cannot. The renderer is left turned to the target.
Bitmap readPixels(SDL_Renderer& renderer, Target target, engine::Size pixels);

/// Waits until what was drawn on the target has become pixels: reading one back is the one way that SDL has.
void waitForPixels(SDL_Renderer& renderer, Target target);

}  // namespace host
