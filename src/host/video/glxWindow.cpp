/*
 * Finds out whether SDL draws through GLX on X11 and, if so, gathers the display, the window and
 * the names of the extensions. Each test in `of` must pass before the next is made, and the first
 * that fails gives nothing. Builds without X11 give nothing at once.
 */
#include "host/video/glxWindow.hpp"

#include <SDL_syswm.h>

namespace host {

bool listed(std::string_view list, std::string_view name) {
    for (std::size_t start = 0; start < list.size();) {
        // After the last name `find` gives npos, which is cut to the list's end. In "a bc" the
        // names end at 1 and 4, and a start of 5 ends the loop.
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

bool GlxWindow::offers(std::string_view extension) const {
    return listed(extensions, extension);
}

#if defined(SDL_VIDEO_DRIVER_X11)

std::optional<GlxWindow> GlxWindow::of(SDL_Window& window, SDL_Renderer& renderer) {
    using QueryExtensions = const char* (*)(::Display* display, int screen);
    using CurrentDrawable = ::Window (*)();

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return std::nullopt;
    SDL_SysWMinfo system;
    // SDL reads this version to know which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;

    // The renderer's context is current once SDL has drawn; it is GLX's, and not EGL's, when GLX knows its window.
    SDL_RenderFlush(&renderer);
    const auto queryExtensions = glFunction<QueryExtensions>("glXQueryExtensionsString");
    const auto currentDrawable = glFunction<CurrentDrawable>("glXGetCurrentDrawable");
    if (!queryExtensions || !currentDrawable || currentDrawable() != system.info.x11.window) return std::nullopt;
    const char* extensions = queryExtensions(system.info.x11.display, XDefaultScreen(system.info.x11.display));
    return GlxWindow{system.info.x11.display, system.info.x11.window, extensions ? extensions : ""};
}

#else

std::optional<GlxWindow> GlxWindow::of(SDL_Window&, SDL_Renderer&) {
    return std::nullopt;
}

#endif

}  // namespace host
