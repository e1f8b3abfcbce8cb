#pragma once

#include <memory>
#include <span>

#include "engine/geometry.hpp"
#include "host/video/sdl.hpp"

namespace host {

/// What a window's driver says of the back buffer that the next frame is drawn in: how many swaps ago it was the
/// frame shown, so that a frame need only draw what changed since then. GLX and EGL offer it on most drivers.
class BufferAge {
public:
    /// Empty when the window's driver does not say. GLX's own word is taken only where both it and the X server
    /// offer it, unless `asked`, when its side alone is enough: it may then never know an age.
    static std::unique_ptr<BufferAge> open(SDL_Window& window, SDL_Renderer& renderer, bool asked);

    virtual ~BufferAge() = default;

    /// 1 when it holds the last frame shown, 2 the one before, and so on; 0 when what it holds is not known.
    virtual int age() = 0;
    /// Swaps it in, saying, where the driver hears that, that only the boxes changed since the last frame shown:
    /// a compositor then takes only those.
    virtual void swap(std::span<const engine::Box> changed, engine::Size pixels) = 0;
};

}  // namespace host
