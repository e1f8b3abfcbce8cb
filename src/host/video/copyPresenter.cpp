/*
 * Draws each frame into a texture, then puts the whole texture in the window, and falls back on
 * drawing the frame straight to the window when either step fails.
 */
#include "host/video/copyPresenter.hpp"

namespace host {

engine::Redrawn CopyPresenter::draw(const Frame& frame) {
    if (fitPicture(renderer_, copy_, frame.pixels)) {
        const Target copy{copy_.get()};
        const std::optional<engine::Redrawn> drawn = back_.draw(copy, frame, frame.changed, copyIsLast_);
        // The old value told `back_` whether the texture still held the frame before; the new one
        // says so of this frame.
        copyIsLast_ = drawn && show(copy, frame.pixels);
        if (copyIsLast_) return *drawn;
    }
    // With no copy to draw on, the window still shows the frame.
    forget();
    submitter_.whole(Target::window(), frame.list, engine::kBlack);
    return engine::Redrawn::whole;
}

bool CopyPresenter::show(Target copy, engine::Size pixels) {
    return (blit_ && blit_->toWindow(copy, pixels)) || submitter_.copy(Target::window(), copy);
}

void CopyPresenter::forget() {
    copy_.reset();
    copyIsLast_ = false;
    back_.forget();
}

}  // namespace host
