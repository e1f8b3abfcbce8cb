#include <functional>
#include <map>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/video/window.hpp"
#include "support/testRuntime.hpp"
#include "video/xWindow.hpp"

// SDL's video on X11 asks the session's message bus about input methods, and the bus's library keeps what it took for
// that until it is shut down, which SDL leaves to the program's end. The test keeps video running, as a hidden surface
// does, so the leak checker would take that for a leak.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the checker's name
    return "leak:libdbus-1.so\n";
}

namespace {

using engine::Redrawn;
using host::Bitmap;
using xwindow::onScreen;

constexpr engine::Size kWindow{600, 900};

class OnScreen : public testing::Test {
protected:
    /// `redraw` is the value of VELGRIN_REDRAW that the window opens with; empty for none.
    explicit OnScreen(std::string_view redraw = "") {
        if (redraw.empty()) {
            unsetenv("VELGRIN_REDRAW");
        } else {
            setenv("VELGRIN_REDRAW", std::string(redraw).c_str(), /*replace=*/1);
        }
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
        return xwindow::sameColours(onScreen(*SDL_GL_GetCurrentWindow()), screen.drawnWhole());
    }

    void play(
        int frames, const std::function<void(int)>& change = [](int) {}) {
        for (int i = 0; i < frames; ++i) {
            change(i);
            ASSERT_TRUE(shownAsWhole()) << "at frame " << i;
        }
    }

    /// As `play`, with each frame shown by the window's loop, which hears the window's events first.
    void playInLoop(host::Window& window, int frames, const std::function<void(int)>& change) {
        for (int i = 0; i < frames; ++i) {
            change(i);
            last = window.showStepped(test.runtime());
            ++redrawn[last];
            ASSERT_TRUE(xwindow::sameColours(onScreen(shown()), screen.drawnWhole())) << "at frame " << i;
        }
    }

    static SDL_Window& shown() { return *SDL_GL_GetCurrentWindow(); }

    /// As on the title: cars that move by less than a pixel a frame over a background, and a caption over one of
    /// them.
    void buildTitle() {
        stage.addImage("data/ground.png", {.x = 320, .y = 480});
        behind = stage.addCircle(20, {.x = 100, .y = 100}, {0.2, 0.9, 0.3});
        // Its edges fall on the centres of pixels, 97.5 and 202.5 pixels from the corner.
        stage.addRect({112, 112}, {.x = 160, .y = 160}, {0.9, 0.9, 0.2});
        for (const double x : {160.0, 320.0, 480.0}) cars.push_back(stage.addImage("data/car.png", {.x = x, .y = 600}));
        cars.push_back(stage.addImage("data/car.png", {.x = 160, .y = 260}));
        stage.addText("PLAY", {.size = 60}, {.x = 320, .y = 640});
    }

    void drive(int frame) {
        for (std::size_t k = 0; k < cars.size(); ++k) cars[k]->y = (k < 3 ? 600 : 260) - 0.17 * frame * (k % 3 + 1);
    }

    /// Covers the window, half dark, so that it is drawn whole.
    engine::Handle<engine::Rect> addVeil() { return stage.addRect({640, 960}, {.x = 320, .y = 480}, {0, 0, 0, 0.5}); }

    const xwindow::XServer server;
    support::TempFolder resources;
    support::TestRuntime test{{.resources = resources.path()}};
    host::Screen& screen = test.platform().graphics();
    engine::Group& stage = test.stage();
    std::map<Redrawn, int> redrawn;
    Redrawn last = Redrawn::nothing;
    engine::Handle<engine::Circle> behind;
    std::vector<engine::Handle<engine::Image>> cars;
};

TEST_F(OnScreen, TheWindowShowsWhatDrawingEverythingGivesWhileOnlyPartsAreDrawnAndShown) {
    const host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    buildTitle();
    const auto drive = [&](int frame) { this->drive(frame); };

    play(60, drive);
    EXPECT_GE(redrawn[Redrawn::part], 55) << "the cars are drawn on their own, over the background kept apart";
    play(1, [&](int) { behind.remove(); });
    play(40, [&](int frame) { drive(61 + frame); });
    const auto veil = addVeil();
    play(40, [&](int frame) { drive(101 + frame); });
    EXPECT_EQ(redrawn[Redrawn::whole], 5)
        << "the first frame, the veil's, and three that first drew the pieces at the back alone for a picture of them";

    xwindow::markCorner(shown());
    const auto marked = [&] { return onScreen(shown()).at(2, 2) == host::Pixel{255, 0, 255, 255}; };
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

/// Each way that a frame can reach the window, by the value of VELGRIN_REDRAW: none, where the window shows a part
/// of itself, the back buffer's age, a copy of the window with the parts drawn in, and every frame whole.
struct Way {
    const char* name;
    const char* redraw;
    /// The fewest frames drawn in part that the animation with exposes and frames drawn whole gives; -1 where that is
    /// as the driver tells the age of the back buffer, which it may never know.
    int parts;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class EachWay : public OnScreen, public testing::WithParamInterface<Way> {
protected:
    EachWay() : OnScreen(GetParam().redraw) {}

    bool drawsParts() const { return GetParam().parts > 0; }
};

INSTANTIATE_TEST_SUITE_P(OnScreen, EachWay,
                         testing::Values(Way{"part", "", 50}, Way{"age", "age", -1}, Way{"copy", "copy", 50},
                                         Way{"whole", "whole", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another window dragged across the cars while the pieces at the back settle and get a picture of their own, frames
// drawn whole and in part by turns as that picture is made again, and exposes that come with frames drawn whole.
TEST_P(EachWay, ExposesAndFramesDrawnWholeAmongTheParts) {
    host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    EXPECT_EQ(window.way(), GetParam().name) << "the way asked for, which this driver offers";
    buildTitle();
    std::optional<engine::Handle<engine::Rect>> veil;
    const auto toggleVeil = [&] { veil = veil ? (veil->remove(), std::nullopt) : std::optional(addVeil()); };
    playInLoop(window, 130, [&](int frame) {
        drive(frame);
        if (frame == 1 || frame == 2 || (frame >= 20 && frame < 45)) {
            xwindow::passOver(shown(), {10 * (frame % 40), 520, 90, 90});
        }
        if (frame >= 45 && frame < 105 && frame % 2 == 1) toggleVeil();
        if (frame >= 105 && frame % 4 == 0) {
            toggleVeil();
            xwindow::passOver(shown(), {200, 300, 200, 200});
        }
    });
    if (drawsParts()) {
        EXPECT_GT(redrawn[Redrawn::part], GetParam().parts);
    } else if (GetParam().parts == 0) {
        EXPECT_EQ(redrawn[Redrawn::part], 0) << "every frame is drawn whole";
    }
}

// What was drawn on textures is lost, and then every texture: nothing that stayed of the frames before is used again,
// and after the second every picture is made anew from its file.
TEST_P(EachWay, ResetsOfTheRendererDrawFromNothing) {
    host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    buildTitle();
    int frame = 0;
    const auto next = [&](int) { drive(frame++); };
    playInLoop(window, 40, next);
    for (const SDL_EventType reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "render targets reset" : "device reset");
        if (reset == SDL_RENDER_DEVICE_RESET) {
            resources.write("data/car.png", Bitmap(40, 70, {40, 40, 230, 200}).toPng().value());
        }
        SDL_Event event{.type = reset};
        SDL_PushEvent(&event);
        playInLoop(window, 1, next);
        EXPECT_EQ(last, Redrawn::whole);
        playInLoop(window, 1, next);
        if (GetParam().parts >= 0) {
            EXPECT_EQ(last, drawsParts() ? Redrawn::part : Redrawn::whole);
        }
        playInLoop(window, 40, next);
    }
    // The first car, in the window's pixels, which are 15/16 of the stage's.
    const host::Pixel car = onScreen(shown()).at(150, 545);
    EXPECT_GT(int{car.b}, 150);
    EXPECT_LT(int{car.r}, 100);
}

// Behind a large car that sweeps the window row by row, shapes and text at random places, sizes and turns, whose
// smooth edges cut pixels at every fraction: each box that starts from the picture of them must give its pixels as
// drawing everything in the window does.
TEST_P(EachWay, EdgesThatCutPixelsAtEveryFractionBehindACarThatSweepsTheWindow) {
    host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto at = [&] {
        return engine::Placement{.x = 640 * unit(random),
                                 .y = 960 * unit(random),
                                 .rotation = 360 * unit(random),
                                 .alpha = 0.3 + 0.7 * unit(random)};
    };
    const auto colour = [&] { return engine::Color{unit(random), unit(random), unit(random)}; };
    stage.addImage("data/ground.png", {.x = 320, .y = 480});
    for (int k = 0; k < 40; ++k) {
        stage.addCircle(2 + 30 * unit(random), at(), colour());
        stage.addRect({3 + 60 * unit(random), 3 + 60 * unit(random)}, at(), colour());
        stage.addText("Velgrin", {.size = 8 + 40 * unit(random), .color = colour()}, at());
    }
    constexpr double kStep = 14;
    constexpr int kFramesARow = 43;
    const auto car = stage.addImage("data/car.png", {.x = 40, .y = 70, .scale = 2});
    playInLoop(window, 7 * kFramesARow, [&](int frame) {
        const int row = frame / kFramesARow;
        car->x = 40 + kStep * (frame % kFramesARow);
        car->y = 70 + 140.0 * row;
    });
    EXPECT_GT(redrawn[Redrawn::part], drawsParts() ? 250 : -1);
}

// Smaller while the cars move, then larger, which shows pixels that the window had not had.
TEST_P(EachWay, ASizeChangeDuringAnAnimation) {
    host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    buildTitle();
    playInLoop(window, 80, [&](int frame) {
        drive(frame);
        if (frame == 35) xwindow::resize(shown(), 400, 600);
        if (frame == 55) xwindow::resize(shown(), 600, 900);
    });
    EXPECT_GT(redrawn[Redrawn::part], drawsParts() ? 30 : -1);
}

// Pictures fill the atlas, go, and then it starts afresh while a car moves: the picture first drawn after the restart
// lands where the one before it was, with the same vertices, and must still be drawn anew.
TEST_P(EachWay, TheAtlasStartsAfreshDuringAPartialRedraw) {
    constexpr int kFillers = 40;
    constexpr engine::Size kFiller{300, 300};
    resources.write("data/before.png", Bitmap(40, 40, {20, 200, 220, 255}).toPng().value());
    resources.write("data/after.png", Bitmap(40, 40, {250, 140, 10, 255}).toPng().value());
    for (int k = 0; k < kFillers; ++k) {
        const auto shade = static_cast<std::uint8_t>(k * 6);
        resources.write(fmt::format("data/filler{}.png", k),
                        Bitmap(static_cast<int>(kFiller.width), static_cast<int>(kFiller.height), {shade, 90, 60, 255})
                            .toPng()
                            .value());
    }
    host::Window window(screen, kWindow);
    xwindow::keepDriverLoaded();
    const auto swapped = stage.addImage("data/before.png", {.x = 100, .y = 100});
    const auto car = stage.addImage("data/car.png", {.x = 320, .y = 700});
    int frame = 0;
    const auto drive = [&](int) { car->x = 320 + 0.4 * frame++; };
    playInLoop(window, 40, drive);
    std::vector<engine::Handle<engine::Image>> fillers;
    for (int k = 0; k < kFillers; ++k) {
        fillers.push_back(stage.addImage(fmt::format("data/filler{}.png", k), {.x = 40.0 + 14 * k, .y = 300}));
    }
    playInLoop(window, 3, drive);
    for (auto& filler : fillers) filler.remove();
    playInLoop(window, 1, drive);
    swapped->setPicture("data/after.png");
    playInLoop(window, 30, drive);
    EXPECT_GT(redrawn[Redrawn::part], drawsParts() ? 40 : -1);
}

}  // namespace
