/*
 * Draws each frame whole, so nothing relies on the last frame's pixels.
 */
#include "host/video/swapPresenter.hpp"

namespace host {

engine::Redrawn SwapPresenter::draw(const Frame& frame) {
    submitter_.whole(Target::window(), frame.list, engine::kBlack);
    return engine::Redrawn::whole;
}

}  // namespace host
