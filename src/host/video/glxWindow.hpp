#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/video/sdl.hpp"

// Xlib's names, which its headers would bring with macros that clash with other headers.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name

namespace host {

/// The window that SDL draws on with OpenGL, when that is OpenGL through GLX on X11, and what GLX offers there.
struct GlxWindow {
    _XDisplay* display = nullptr;
    unsigned long window = 0;
    std::string extensions;

    /// Nothing unless the renderer draws with OpenGL and its context is GLX's, current on the window.
    static std::optional<GlxWindow> of(SDL_Window& window, SDL_Renderer& renderer);
    bool offers(std::string_view extension) const;
};

/// An entry point of OpenGL, or of the window system's part of it. Null when the driver has none.
template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Whether a list of extensions, with a space between each, names this one.
bool listed(std::string_view list, std::string_view name);

}  // namespace host
