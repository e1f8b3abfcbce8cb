/*
 * Runs an app in a window. Each pass of the loop hears the waiting events, then runs the steps
 * that are due and shows one picture for them. Events end the loop, make the display redraw, feed
 * the controls or stop time while the window is minimised. Pacing and suspension belong to the
 * loop object, so each run, and each picture of an app stepped by hand, starts them afresh.
 */
#include "host/video/window.hpp"

#include <thread>

#include "engine/runtime.hpp"
#include "host/video/controls.hpp"
#include "host/video/display.hpp"
#include "host/video/pacer.hpp"

namespace host {
namespace {

constexpr std::string_view kIcon = "data/graphic/icon.png";
constexpr SDL_Point kSmallestSize{200, 300};

void setIcon(SDL_Window& window, Bitmap icon) {
    if (icon.empty()) return;
    // The surface borrows the bitmap's pixels and does not copy them, so the bitmap must outlive
    // it. SDL makes its own copy for the window.
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(&icon.at(0, 0), icon.width(), icon.height(), 0,
                                                                  icon.pitch(), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, surface.get());
}

// After these, what the window showed may be gone or the wrong size.
bool losesPicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

/// One run of an app in a window.
class Loop {
public:
    Loop(Display& display, engine::Runtime& runtime, std::function<void(bool)> onSuspend)
        : display_(display), runtime_(runtime), onSuspend_(std::move(onSuspend)), controls_(runtime) {}

    void run() {
        while (!ended()) {
            hearEvents();
            if (!ended()) advance();
        }
    }

    void hearEvents() {
        fitControls();
        for (SDL_Event event; !ended() && nextEvent(event);) handle(event);
    }

    /// A picture that changed nothing is not presented.
    engine::Redrawn showPicture() {
        controls_.followFocus();
        const engine::Redrawn redrawn = display_.show({&runtime_.stage(), &runtime_.overlay()});
        if (redrawn != engine::Redrawn::nothing) display_.present();
        return redrawn;
    }

private:
    bool ended() const { return closed_ || runtime_.exitRequested(); }

    // While suspended this blocks until an event comes, so hearEvents() stays in its loop and no
    // step runs until the window is restored or the app ends.
    bool nextEvent(SDL_Event& event) const { return (suspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0; }

    void fitControls() {
        int width = 1;
        SDL_GetWindowSize(&display_.window(), &width, nullptr);
        const engine::Viewport viewport = display_.viewport();
        // Pixels to one unit of the window's width: 1600 pixels across a window 800 wide give 2.
        controls_.fit(viewport, viewport.pixels.width / width);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_RENDER_TARGETS_RESET) {
            // Here the textures live on and only what was drawn in them is lost; after a device
            // reset the textures themselves must be made again.
            display_.redrawWhole();
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            display_.remakeTextures();
        } else if (event.type != SDL_WINDOWEVENT) {
            controls_.handle(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release of a key held now would go to another window, and the key would stay
            // down here.
            controls_.releaseAll();
        } else {
            if (losesPicture(event.window.event)) display_.redrawWhole();
            setSuspended((SDL_GetWindowFlags(&display_.window()) & SDL_WINDOW_MINIMIZED) != 0);
        }
    }

    void setSuspended(bool suspended) {
        // Window events of many kinds lead here, and only a real change may restart the pacer and
        // call onSuspend_.
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (suspended) controls_.releaseAll();
        // Counting starts again from now, so that the time spent minimised does not come due as
        // steps.
        pacer_ = Pacer(Pacer::Clock::now());
        if (onSuspend_) onSuspend_(suspended);
    }

    void advance() {
        const int steps = pacer_.stepsDue(Pacer::Clock::now());
        if (steps == 0) return std::this_thread::sleep_until(pacer_.nextStep());
        // Steps that fell behind share one picture: three due are run in a row and then drawn
        // once. An exit asked for in one of them drops the rest.
        for (int i = 0; i < steps && !ended(); ++i) runtime_.step();
        // The next pass of the loop waits for the next step.
        if (!ended()) showPicture();
    }

    Display& display_;
    engine::Runtime& runtime_;
    std::function<void(bool)> onSuspend_;
    Controls controls_;
    Pacer pacer_{Pacer::Clock::now()};
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace

Window::Window(Screen& screen, std::optional<engine::Size> size) : screen_(screen) {
    SDL_Window* window = &screen.openWindow(size).window();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    setIcon(*window, screen.pictureBitmap(kIcon));
    SDL_ShowWindow(window);
}

Window::~Window() {
    screen_.closeWindow();
}

std::string_view Window::way() const {
    return screen_.display().way();
}

void Window::run(engine::Runtime& runtime, std::function<void(bool)> onSuspend) {
    Loop(screen_.display(), runtime, std::move(onSuspend)).run();
}

engine::Redrawn Window::showStepped(engine::Runtime& runtime) {
    Loop loop(screen_.display(), runtime, {});
    loop.hearEvents();
    return loop.showPicture();
}

}  // namespace host
