#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/video/bitmap.hpp"
#include "host/video/window.hpp"
#include "support/testRuntime.hpp"

// Last, since the macros of X11 that it brings would clash with names in the headers above.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

// SDL's video on X11 asks the session's message bus about input methods, and the bus's library keeps what it took for
// that until it is shut down, which SDL leaves to the program's end. The test keeps video running, as a hidden surface
// does, so the leak checker would take that for a leak.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the checker's name
    return "leak:libdbus-1.so\n";
}

namespace {

using engine::Redrawn;
using host::Bitmap;

constexpr engine::Size kWindow{600, 900};

/// An X server in memory, of the test's own, on a display number that it finds free.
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

/// What the X server shows in the window, read on SDL's own connection so that it comes after all SDL sent.
Bitmap onScreen(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
    ::Display* display = system.info.x11.display;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    XImage* image = XGetImage(display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    Bitmap bitmap(width, height);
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
void markCorner(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(&window, &system);
    ::Display* display = system.info.x11.display;
    const GC context = XCreateGC(display, system.info.x11.window, 0, nullptr);
    XSetForeground(display, context, 0xff00ff);
    XFillRectangle(display, system.info.x11.window, context, 0, 0, 8, 8);
    XFreeGC(display, context);
    XSync(display, False);
}

class OnScreen : public testing::Test {
protected:
    OnScreen() {
        resources.write("data/ground.png", ground().toPng().value());
        resources.write("data/car.png", Bitmap(40, 70, {230, 40, 40, 200}).toPng().value());
    }

    /// A picture with something different in every pixel, so that a pixel out of place shows.
    static Bitmap ground() {
        Bitmap bitmap(640, 960);
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3),
                                   static_cast<std::uint8_t>((x + y) * 5), 255};
            }
        }
        return bitmap;
    }

    /// Draws and shows a frame, and says whether the window shows what drawing everything in it gives.
    testing::AssertionResult shownAsWhole() {
        screen.draw(test.runtime());
        ++redrawn[screen.redrawn()];
        screen.present();
        const Bitmap shown = onScreen(*SDL_GL_GetCurrentWindow());
        const Bitmap whole = screen.drawnWhole(test.runtime());
        if (shown.empty() || shown.width() != whole.width() || shown.height() != whole.height()) {
            return testing::AssertionFailure() << "no picture of the window";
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

    void play(
        int frames, const std::function<void(int)>& change = [](int) {}) {
        for (int i = 0; i < frames; ++i) {
            change(i);
            ASSERT_TRUE(shownAsWhole()) << "at frame " << i;
        }
    }

    const XServer server;
    support::TempFolder resources;
    support::TestRuntime test{{.resources = resources.path()}};
    host::Screen& screen = test.platform().graphics();
    engine::Group& stage = test.stage();
    std::map<Redrawn, int> redrawn;
};

// As on the title: cars that move by less than a pixel a frame over a background, and a caption over one of them.
TEST_F(OnScreen, TheWindowShowsWhatDrawingEverythingGivesWhileOnlyPartsAreDrawnAndShown) {
    const host::Window window(screen, kWindow);
    // As a hidden surface does, this keeps the driver loaded once the window has gone: unloading it leaks.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
    stage.addImage("data/ground.png", {.x = 320, .y = 480});
    const auto behind = stage.addCircle(20, {.x = 100, .y = 100}, {0.2, 0.9, 0.3});
    // Its edges fall on the centres of pixels, 97.5 and 202.5 pixels from the corner.
    stage.addRect({112, 112}, {.x = 160, .y = 160}, {0.9, 0.9, 0.2});
    std::vector<engine::Handle<engine::Image>> cars;
    for (const double x : {160.0, 320.0, 480.0}) cars.push_back(stage.addImage("data/car.png", {.x = x, .y = 600}));
    cars.push_back(stage.addImage("data/car.png", {.x = 160, .y = 260}));
    stage.addText("PLAY", {.size = 60}, {.x = 320, .y = 640});
    const auto drive = [&](int frame) {
        for (std::size_t k = 0; k < cars.size(); ++k) cars[k]->y = (k < 3 ? 600 : 260) - 0.17 * frame * (k % 3 + 1);
    };

    play(60, drive);
    EXPECT_GE(redrawn[Redrawn::part], 55) << "the cars are drawn on their own, over the background kept apart";
    play(1, [&](int) { behind.remove(); });
    play(40, [&](int frame) { drive(61 + frame); });
    const auto veil = stage.addRect({640, 960}, {.x = 320, .y = 480}, {0, 0, 0, 0.5});
    play(40, [&](int frame) { drive(101 + frame); });
    EXPECT_EQ(redrawn[Redrawn::whole], 2) << "the first frame and the veil's";

    SDL_Window& shown = *SDL_GL_GetCurrentWindow();
    markCorner(shown);
    const auto marked = [&] { return onScreen(shown).at(2, 2) == host::Pixel{255, 0, 255, 255}; };
    screen.draw(test.runtime());
    EXPECT_EQ(screen.redrawn(), Redrawn::nothing);
    drive(141);
    screen.draw(test.runtime());
    screen.present();
    EXPECT_TRUE(marked()) << "only the part that changed is shown anew";
    veil.remove();
    screen.draw(test.runtime());
    screen.present();
    EXPECT_FALSE(marked()) << "a frame drawn whole is shown whole";
}

}  // namespace
