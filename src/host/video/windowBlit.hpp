#pragma once

#include <memory>

#include "engine/geometry.hpp"
#include "host/video/submitter.hpp"

namespace host {

/// Copies a picture to all of the window with OpenGL's own blit of one framebuffer to another. SDL copies a texture
/// by drawing it as two triangles through its shader; the blit moves the pixels as they are, and costs a software
/// driver about a fifth less. It stands beside SDL's renderer, using its context and its textures, and leaves
/// behind none of the state that SDL keeps track of.
class WindowBlit {
public:
    /// Empty unless the renderer draws with desktop OpenGL that has framebuffers and their blits.
    static std::unique_ptr<WindowBlit> open(SDL_Renderer& renderer);

    ~WindowBlit();
    WindowBlit(const WindowBlit&) = delete;
    WindowBlit& operator=(const WindowBlit&) = delete;

    /// The picture, a texture that SDL draws on, of the window's size, over all of the window: pixel for pixel what
    /// `Submitter::copy` gives. False when it cannot.
    bool toWindow(Target picture, engine::Size pixels);

private:
    /// The entry points of OpenGL that it calls, which only the source may see.
    struct Gl;

    WindowBlit(SDL_Renderer& renderer, std::unique_ptr<Gl> gl);
    /// Makes its framebuffer in the renderer's context, which is current, unless it has one there. False when the
    /// context has no framebuffers, and from then on.
    bool ready();

    SDL_Renderer& renderer_;
    /// Empty once the context has been found to lack what it needs.
    std::unique_ptr<Gl> gl_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    /// Its own framebuffer, which reads from the picture.
    unsigned framebuffer_ = 0;
};

}  // namespace host
