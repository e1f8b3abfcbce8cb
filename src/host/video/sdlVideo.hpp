#pragma once

#include <optional>

#include "engine/geometry.hpp"
#include "host/video/sdl.hpp"

namespace host {

/// Whether the window is to be seen, or is a hidden surface to draw on.
enum class Showing { window, hidden };

/// Keeps SDL's video running. SDL counts its users, so there may be several at once.
class SdlVideo {
public:
    /// Throws `std::runtime_error` when there is nothing to draw on.
    explicit SdlVideo(Showing showing);
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// Opens the window, hidden until it is shown, at the size that suits the desktop unless `size` says otherwise.
/// Throws `SdlError` when it cannot.
SDL_Window* openSdlWindow(Showing showing, std::optional<engine::Size> size);

/// Opens a renderer for the window, with OpenGL where there is one. Throws `SdlError` when it cannot.
SDL_Renderer* openSdlRenderer(SDL_Window& window, Showing showing);

}  // namespace host
