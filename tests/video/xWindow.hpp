#pragma once

// Include it last: the macros of X11 that it brings would clash with names in other headers.

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/video/bitmap.hpp"

/// A real window on an X server of the test's own, and what it shows, read back from the server.
namespace xwindow {

/// An X server in memory, on a display number that it finds free. SDL then opens its windows there.
class XServer {
public:
    XServer() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            const std::string written = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", written.c_str(), "-screen", "0", "800x1000x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        close(ends[1]);
        std::string number;
        for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ends[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start: ./check installs it");
        setenv("DISPLAY", (":" + number).c_str(), /*replace=*/1);
        setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    }
    ~XServer() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

private:
    pid_t pid_ = -1;
};

/// SDL's own connection to the server, so that what is asked of it comes after all that SDL sent.
inline SDL_SysWMinfo systemOf(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("not a window of X11");
    }
    return system;
}

/// What the X server shows in the window.
inline host::Bitmap onScreen(SDL_Window& window) {
    const SDL_SysWMinfo system = systemOf(window);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    XImage* image = XGetImage(system.info.x11.display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    host::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            bitmap.at(x, y) = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                               static_cast<std::uint8_t>(pixel), 255};
        }
    }
    XDestroyImage(image);
    return bitmap;
}

/// Marks a corner of the window behind the drawing's back, as another program could.
inline void markCorner(SDL_Window& window) {
    const SDL_SysWMinfo system = systemOf(window);
    ::Display* display = system.info.x11.display;
    const GC context = XCreateGC(display, system.info.x11.window, 0, nullptr);
    XSetForeground(display, context, 0xff00ff);
    XFillRectangle(display, system.info.x11.window, context, 0, 0, 8, 8);
    XFreeGC(display, context);
    XSync(display, False);
}

/// Another program's window, in a colour that the game never shows, comes over this part of the window and goes
/// again, as a window dragged across it would. It leaves its colour there, and the window hears that it is exposed.
inline void passOver(SDL_Window& window, const SDL_Rect& area) {
    const SDL_SysWMinfo system = systemOf(window);
    ::Display* display = system.info.x11.display;
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(&window, &left, &top);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0xff00ff;
    const ::Window over =
        XCreateWindow(display, DefaultRootWindow(display), left + area.x, top + area.y, area.w, area.h, 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, over);
    XSync(display, False);
    XDestroyWindow(display, over);
    XSync(display, False);
}

/// Gives the window another size, as a user who drags its edge does: the window hears of it from the server.
inline void resize(SDL_Window& window, int width, int height) {
    const SDL_SysWMinfo system = systemOf(window);
    XResizeWindow(system.info.x11.display, system.info.x11.window, width, height);
    XSync(system.info.x11.display, False);
}

/// Whether the two show the same colours in every pixel.
inline testing::AssertionResult sameColours(const host::Bitmap& shown, const host::Bitmap& whole) {
    if (shown.empty() || whole.empty()) return testing::AssertionFailure() << "no picture";
    if (shown.width() != whole.width() || shown.height() != whole.height()) {
        return testing::AssertionFailure() << "the window is " << shown.width() << " × " << shown.height()
                                           << " and the frame " << whole.width() << " × " << whole.height();
    }
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const host::Pixel a = shown.at(x, y);
            const host::Pixel b = whole.at(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) {
                return testing::AssertionFailure() << "the pixel at " << x << ", " << y << " differs";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Keeps the driver loaded once the window has gone, as a hidden surface does: unloading it leaks.
inline void keepDriverLoaded() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

}  // namespace xwindow
