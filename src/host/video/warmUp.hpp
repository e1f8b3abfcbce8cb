#pragma once

#include "engine/paint/textures.hpp"
#include "host/video/presenter.hpp"

namespace host {

/// Has the driver compile now what it would otherwise stall a later frame for, by drawing the last frame, which the
/// window shows already, once more in each way that a later one may be drawn. `white` is a texture that any draw
/// call may use. The presenter then forgets what it drew, and nothing is to be drawn again.
void warmUp(Presenter& presenter, const engine::DrawList& last, engine::Size pixels, const engine::Texture* white);

}  // namespace host
