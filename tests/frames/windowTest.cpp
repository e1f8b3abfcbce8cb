#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/video/window.hpp"
#include "support/testGame.hpp"
#include "video/xWindow.hpp"

// SDL's video on X11 asks the session's message bus about input methods, and the bus's library keeps what it took for
// that until it is shut down, which SDL leaves to the program's end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the checker's name
    return "leak:libdbus-1.so\n";
}

namespace {

using engine::KeyPhase;
using engine::Redrawn;

constexpr engine::Size kWindow{600, 900};
constexpr const char* kPlayer = R"({"privacyPolicy": true, "instalation": true, "scoreUserName": "Ana"})";

/// A way that a frame can reach the window, by the value of VELGRIN_REDRAW: none, where the window shows a part of
/// itself, the back buffer's age, a copy of the window with the parts drawn in, and every frame whole.
struct Way {
    const char* name;
    const char* redraw;
};

/// A scene of the game, and what the player does in it at each frame.
struct Scene {
    const char* name;
    const char* scene;
    /// Hears the game before the first frame, and the number of each frame before it runs.
    std::function<void(support::TestGame&)> enter;
    std::function<void(support::TestGame&, int)> act;
    /// The fewest frames drawn in part where the window shows a part of itself, or by copy.
    int parts;
};

/// Something that happens to the window from outside, in the first frames of a round.
struct Disturbance {
    const char* name;
    std::function<void(SDL_Window&, int)> act;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

// A circuit is traced a segment a frame while the space bar is held, turning between strokes.
void traceInTheEditor(support::TestGame& game, int frame) {
    constexpr int kStroke = 80;
    constexpr int kTurn = 5;
    const int along = frame % (kStroke + kTurn);
    if (along == 0) game.key("space", KeyPhase::down);
    if (along == kStroke) game.key("space", KeyPhase::up);
    if (along > kStroke) game.press((frame / (kStroke + kTurn)) % 2 == 0 ? "right" : "left");
}

const Scene kScenes[] = {
    {"title", "gameTitle", [](support::TestGame&) {}, [](support::TestGame&, int) {}, 100},
    {"race", "gamePlay", [](support::TestGame& game) { game.key("up", KeyPhase::down); },
     [](support::TestGame&, int) {}, 0},
    {"hub", "gameSelectMap", [](support::TestGame&) {}, [](support::TestGame&, int) {}, 100},
    {"scorePage", "gameShowScore", [](support::TestGame&) {}, [](support::TestGame&, int) {}, 0},
    {"editor", "gameCreateMap",
     [](support::TestGame& game) {
         game.step();
         game.tap({250, 400});
     },
     traceInTheEditor, 100},
};

void passAcross(SDL_Window& window, int step) {
    constexpr int kStride = 90;
    xwindow::passOver(window, {40 + kStride * step, 60 + 150 * step, 160, 160});
}

void pushEvent(SDL_EventType type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

const Disturbance kDisturbances[] = {
    {"a window dragged across", [](SDL_Window& window, int step) { passAcross(window, step); }},
    {"a window over the top bar",
     [](SDL_Window& window, int step) {
         xwindow::passOver(window, {0, 100, 600, 20 + step});
     }},
    {"a reset of the render targets",
     [](SDL_Window&, int step) {
         if (step == 0) pushEvent(SDL_RENDER_TARGETS_RESET);
     }},
    {"a reset of the device",
     [](SDL_Window&, int step) {
         if (step == 0) pushEvent(SDL_RENDER_DEVICE_RESET);
     }},
};

// A disturbance lasts a few frames, and then the pieces at the back have time to settle and get a picture again.
constexpr int kDisturbedFrames = 5;
constexpr int kRound = 50;

class InAWindow : public testing::TestWithParam<std::tuple<Way, Scene>> {
protected:
    InAWindow() {
        const Way& way = std::get<Way>(GetParam());
        if (*way.redraw == '\0') {
            unsetenv("VELGRIN_REDRAW");
        } else {
            setenv("VELGRIN_REDRAW", way.redraw, /*replace=*/1);
        }
    }

    /// Runs frames, each shown by the window's loop and held against drawing it whole, where the window's pixels are
    /// read from the X server.
    void play(int frames, const std::function<void(int)>& before) {
        host::Screen& screen = game_->platform().graphics();
        for (int i = 0; i < frames; ++i) {
            before(i);
            game_->step();
            ++redrawn_[window_->showStepped(game_->runtime())];
            ASSERT_TRUE(xwindow::sameColours(xwindow::onScreen(shown()), screen.drawnWhole()))
                << game_->scene() << " at frame " << game_->frame() << ", " << disturbed_;
        }
    }

    static SDL_Window& shown() { return *SDL_GL_GetCurrentWindow(); }

    const xwindow::XServer server_;
    std::optional<support::TestGame> game_;
    std::optional<host::Window> window_;
    std::map<Redrawn, int> redrawn_;
    std::string disturbed_ = "undisturbed";
};

TEST_P(InAWindow, EachDisturbanceWhileItRuns) {
    const auto& [way, scene] = GetParam();
    game_.emplace(support::GameSetup{.scene = "hostBlank", .save = kPlayer});
    window_.emplace(game_->platform().graphics(), kWindow);
    xwindow::keepDriverLoaded();
    game_->goTo(scene.scene);
    game_->finishEffect();
    scene.enter(*game_);
    int frame = 0;
    ASSERT_NO_FATAL_FAILURE(play(kRound, [&](int) { scene.act(*game_, frame++); }));
    for (const Disturbance& disturbance : kDisturbances) {
        disturbed_ = disturbance.name;
        ASSERT_NO_FATAL_FAILURE(play(kRound, [&](int step) {
            scene.act(*game_, frame++);
            if (step < kDisturbedFrames) disturbance.act(shown(), step);
        }));
    }
    EXPECT_EQ(game_->scene(), scene.scene);
    const std::string_view name = way.name;
    if (name == "part" || name == "copy") {
        EXPECT_GT(redrawn_[Redrawn::part], scene.parts);
    } else if (name == "whole") {
        EXPECT_EQ(redrawn_[Redrawn::part], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, InAWindow,
                         testing::Combine(testing::Values(Way{"part", ""}, Way{"age", "age"}, Way{"copy", "copy"},
                                                          Way{"whole", "whole"}),
                                          testing::ValuesIn(kScenes)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<Scene>(info.param).name,
                                                std::get<Way>(info.param).name);
                         });

}  // namespace
