#include "host/video/sdlVideo.hpp"

#include <string_view>

#include "engine/config.hpp"

namespace host {
namespace {

// The window opens at the content's size, or at this share of the desktop's height if that is less.
constexpr double kShareOfDesktop = 0.88;

// These drivers show nothing, yet SDL falls back on them when it finds no display.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Hidden surfaces come and go by the dozen in tests. The OpenGL driver is slow to load, and leaks when it is unloaded.
void keepDriverLoaded() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

SdlVideo::SdlVideo(Showing showing) {
    if (showing == Showing::hidden) {
        // With no event loop to hear of it, an interrupt must end the program in the usual way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without that folder, and would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (showing == Showing::hidden) {
        if (!started) throw SdlError("cannot draw without a display");
        keepDriverLoaded();
    } else if (!started || (showsNothing(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER"))) {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on: is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

SDL_Window* openSdlWindow(Showing showing, std::optional<engine::Size> size) {
    double scale = 1;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (showing == Showing::window) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
            scale = std::min(scale, kShareOfDesktop * desktop.h / engine::kContentHeight);
        }
    }
    // The content is two by three: whole thirds of the height leave no sliver of a bar.
    const int third = static_cast<int>(engine::kContentHeight * scale / 3);
    if (!size) size = engine::Size{2.0 * third, 3.0 * third};
    const auto open = [&](Uint32 extraFlags) {
        return SDL_CreateWindow("Velgrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size->width), static_cast<int>(size->height), flags | extraFlags);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) throw SdlError("cannot open a window");
    return window;
}

SDL_Renderer* openSdlRenderer(SDL_Window& window, Showing showing) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(&window, -1, showing == Showing::window ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

}  // namespace host
