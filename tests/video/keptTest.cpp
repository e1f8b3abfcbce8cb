#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "host/video/bitmap.hpp"
#include "host/video/window.hpp"
#include "support/testRuntime.hpp"

namespace {

using host::Bitmap;

constexpr host::Pixel kGreen{0, 255, 0, 255};

// A picture made ready ahead is drawn from its texture, so it still shows once its file is gone; one that is not
// would be decoded then and reported missing. It stays ready while larger ones come and go.
TEST(KeptPictures, AreReadyInAWindowFromItsFirstFrameAndStaySo) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    support::TempFolder resources;
    support::TestRuntime test{{.resources = resources.path()}};
    host::Screen& screen = test.platform().graphics();
    const auto kept = resources.write("data/kept.png", Bitmap(700, 400, kGreen).toPng().value());
    screen.keepReady("data/kept.png");
    const host::Window window(screen);
    // As a hidden surface does, this keeps the driver loaded once the window has gone: unloading it leaks.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
    screen.draw(test.runtime());
    std::filesystem::remove(kept);
    test.events();  // The window's icon is not among these resources.

    const auto shown = [&] {
        const auto image = test.stage().addImage("data/kept.png", engine::cornerAt({}));
        screen.draw(test.runtime());
        const std::string png = screen.renderPng(test.stage(), {0, 0, 700, 400}, 1).value();
        image.remove();
        return Bitmap::load(resources.write("shot.png", png)).at(350, 200);
    };
    EXPECT_EQ(shown(), kGreen);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "data/passing" + std::to_string(i) + ".png";
        resources.write(name, Bitmap(1000, 900, {255, 0, 0, 255}).toPng().value());
        const auto passing = test.stage().addImage(name);
        screen.draw(test.runtime());
        passing.remove();
    }
    EXPECT_EQ(shown(), kGreen);
    EXPECT_THAT(test.events("missing"), testing::IsEmpty());
}

}  // namespace
