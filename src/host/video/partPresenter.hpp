#pragma once

#include <memory>
#include <span>

#include "engine/geometry.hpp"
#include "host/video/sdl.hpp"

namespace host {

/// Shows chosen parts of what was drawn for the window and leaves the rest of the window as it was. Unlike a swap of
/// buffers, it keeps the drawing where it is, so the next frame needs to draw only what changes in it. Drivers that
/// copy part of the back buffer to the window offer it: OpenGL through GLX on X11, with Mesa's extension for that.
class PartPresenter {
public:
    /// Empty when the window's driver cannot.
    static std::unique_ptr<PartPresenter> open(SDL_Window& window, SDL_Renderer& renderer);

    ~PartPresenter();
    PartPresenter(const PartPresenter&) = delete;
    PartPresenter& operator=(const PartPresenter&) = delete;

    /// Has SDL hand over what it holds back, then copies the boxes, in whole pixels from the top left, to the window.
    void present(std::span<const engine::Box> boxes);

private:
    /// What the driver needs, which only the source may see.
    struct Driver;

    PartPresenter(SDL_Renderer& renderer, std::unique_ptr<Driver> driver);

    SDL_Renderer& renderer_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace host
