#pragma once

#include <memory>
#include <vector>

#include "host/video/presenter.hpp"
#include "host/video/steadyBack.hpp"

namespace host {

/// For a window that can show a part of what was drawn for it and leave the rest as it was. Unlike a swap of buffers,
/// that leaves the drawing where it is, so a frame draws only its boxes where the window's frame is drawn, and only
/// they are shown. Drivers that copy part of the back buffer to the window offer it: OpenGL through GLX on X11, with
/// Mesa's extension for that. A surface that nobody sees keeps what was drawn on it in the same way, and shows nothing.
class PartPresenter final : public Presenter {
public:
    /// Empty when the window's driver cannot.
    static std::unique_ptr<PartPresenter> open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter);
    /// For a surface that is never swapped.
    static std::unique_ptr<PartPresenter> unseen(SDL_Renderer& renderer, Submitter& submitter);

    ~PartPresenter() override;
    PartPresenter(const PartPresenter&) = delete;
    PartPresenter& operator=(const PartPresenter&) = delete;

    std::string_view way() const override { return "part"; }
    engine::Redrawn draw(const Frame& frame) override;
    /// Has SDL hand over what it holds back, then copies what was drawn since the last time, in whole pixels, to the
    /// window.
    void present() override;
    void forget() override { back_.forget(); }

private:
    /// What the driver needs, which only the source may see. None for a surface that is never swapped.
    struct Driver;

    PartPresenter(SDL_Renderer& renderer, Submitter& submitter, std::unique_ptr<Driver> driver);

    SDL_Renderer& renderer_;
    SteadyBack back_;
    std::unique_ptr<Driver> driver_;
    /// What was drawn and not yet shown. A frame that is drawn and not presented leaves its boxes to the next.
    std::vector<engine::Box> drawn_;
    /// The height of the window's pixels, in which the boxes lie.
    double height_ = 0;
};

}  // namespace host
