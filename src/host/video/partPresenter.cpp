/*
 * Draws each frame over the last one and shows only the boxes that changed. `draw` gathers boxes
 * in `drawn_` and stores the frame's height, and `present` uses both to copy the boxes to the
 * window and then empties the list. Where SDL has no X11 driver, `open` gives nothing and only the
 * unseen kind can exist.
 */
#include "host/video/partPresenter.hpp"

#include <cmath>

#include <SDL_syswm.h>

#include "host/video/glxWindow.hpp"

namespace host {

#if defined(SDL_VIDEO_DRIVER_X11)

struct PartPresenter::Driver {
    using CopySubBuffer = void (*)(::Display* display, ::Window drawable, int x, int y, int width, int height);

    ::Display* display = nullptr;
    ::Window window = 0;
    CopySubBuffer copySubBuffer = nullptr;
};

std::unique_ptr<PartPresenter> PartPresenter::open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter) {
    const std::optional<GlxWindow> glx = GlxWindow::of(window, renderer);
    // The extension is asked for by name before its function, since an address alone does not
    // prove that the driver has it.
    if (!glx || !glx->offers("GLX_MESA_copy_sub_buffer")) return nullptr;
    auto driver = std::make_unique<Driver>();
    driver->display = glx->display;
    driver->window = glx->window;
    driver->copySubBuffer = glFunction<Driver::CopySubBuffer>("glXCopySubBufferMESA");
    if (!driver->copySubBuffer) return nullptr;
    return std::unique_ptr<PartPresenter>(new PartPresenter(renderer, submitter, std::move(driver)));
}

void PartPresenter::present() {
    // SDL gathers draw calls and knows nothing of the GLX copy below, so they must be handed over
    // first or the copy would miss them.
    SDL_RenderFlush(&renderer_);
    // Without a driver there is nothing to show, but the boxes must still go, or the list would
    // grow with each frame.
    if (!driver_) return drawn_.clear();
    const auto height = static_cast<int>(height_);
    for (const engine::Box& box : drawn_) {
        // GLX counts rows from the bottom.
        const int left = static_cast<int>(std::floor(box.left));
        // Edges are rounded outwards, so that pixels covered in part are copied too. In a window
        // 100 high, a box from 10.4 to 20.2 across and 5.5 to 8.1 down gives left 10, width 11,
        // bottom 9 and 4 rows, copied from row 91 up.
        const int bottom = static_cast<int>(std::ceil(box.bottom));
        const int width = static_cast<int>(std::ceil(box.right)) - left;
        const int rows = bottom - static_cast<int>(std::floor(box.top));
        driver_->copySubBuffer(driver_->display, driver_->window, left, height - bottom, width, rows);
    }
    // Xlib holds requests back, so without this the copies could wait until something else is
    // sent.
    XFlush(driver_->display);
    drawn_.clear();
}

#else

struct PartPresenter::Driver {};

std::unique_ptr<PartPresenter> PartPresenter::open(SDL_Window&, SDL_Renderer&, Submitter&) {
    return nullptr;
}

void PartPresenter::present() {
    SDL_RenderFlush(&renderer_);
    drawn_.clear();
}

#endif

std::unique_ptr<PartPresenter> PartPresenter::unseen(SDL_Renderer& renderer, Submitter& submitter) {
    return std::unique_ptr<PartPresenter>(new PartPresenter(renderer, submitter, nullptr));
}

PartPresenter::PartPresenter(SDL_Renderer& renderer, Submitter& submitter, std::unique_ptr<Driver> driver)
    : renderer_(renderer), back_(renderer, submitter), driver_(std::move(driver)) {}

// What was drawn for the window stays there, since nothing swaps it away: a part is drawn over the last frame.
engine::Redrawn PartPresenter::draw(const Frame& frame) {
    height_ = frame.pixels.height;
    const engine::Redrawn drawn =
        back_.draw(Target::window(), frame, frame.changed, /*lastIsThere=*/true).value_or(engine::Redrawn::whole);
    if (drawn == engine::Redrawn::whole) {
        // The whole frame covers all boxes still waiting, so it replaces them.
        drawn_.assign(1, engine::Box{0, 0, frame.pixels.width, frame.pixels.height});
    } else {
        drawn_.insert(drawn_.end(), frame.changed.begin(), frame.changed.end());
    }
    return drawn;
}

// It stands here because `Driver` is complete only in this source.
PartPresenter::~PartPresenter() = default;

}  // namespace host
