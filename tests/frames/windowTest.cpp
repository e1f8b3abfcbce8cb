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
/// itself, or a copy of the window with the parts drawn in.
struct Way {
    const char* name;
    const char* redraw;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

/// The game's scenes in a real window, stepped by hand, with what the window shows after each frame held against
/// drawing everything.
class InAWindow : public testing::TestWithParam<Way> {
protected:
    InAWindow() {
        if (*GetParam().redraw == '\0') {
            unsetenv("VELGRIN_REDRAW");
        } else {
            setenv("VELGRIN_REDRAW", GetParam().redraw, /*replace=*/1);
        }
    }

    void start(const char* scene) {
        game_.emplace(support::GameSetup{.scene = scene, .save = kPlayer});
        window_.emplace(game_->platform().graphics(), kWindow);
        xwindow::keepDriverLoaded();
    }

    /// Runs frames, each shown by the window's loop and checked. `before` hears the number of each.
    void play(
        int frames, const std::function<void(int)>& before = [](int) {}) {
        host::Screen& screen = game_->platform().graphics();
        for (int i = 0; i < frames; ++i) {
            before(i);
            game_->step();
            ++redrawn_[window_->showStepped(game_->runtime())];
            ASSERT_TRUE(xwindow::sameColours(xwindow::onScreen(shown()), screen.drawnWhole(game_->runtime())))
                << game_->scene() << " at frame " << game_->frame();
        }
    }

    static SDL_Window& shown() { return *SDL_GL_GetCurrentWindow(); }

    const xwindow::XServer server_;
    std::optional<support::TestGame> game_;
    std::optional<host::Window> window_;
    std::map<Redrawn, int> redrawn_;
};

INSTANTIATE_TEST_SUITE_P(Frames, InAWindow, testing::Values(Way{"part", ""}, Way{"copy", "copy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// As if another window were dragged about over the three cars, a few frames at a time.
TEST_P(InAWindow, TheTitleForTenSecondsWithAnExposeEveryFewFrames) {
    start("gameTitle");
    play(600, [](int frame) {
        if (frame % 5 == 2) xwindow::passOver(shown(), {(frame * 7) % 500, 420 + frame % 60, 100, 140});
    });
    EXPECT_EQ(game_->scene(), "gameTitle");
    EXPECT_GT(redrawn_[Redrawn::part], 300);
}

TEST_P(InAWindow, TheRetiredRaceWithTheThrottleHeldForTenSeconds) {
    start("gamePlay__");
    play(90);
    game_->key("up", KeyPhase::down);
    play(600);
    EXPECT_EQ(game_->scene(), "gamePlay__");
    EXPECT_GT(redrawn_[Redrawn::part] + redrawn_[Redrawn::whole], 600);
}

// The pen traces a segment a frame while the space bar is held, and turns between the strokes.
TEST_P(InAWindow, TheEditorWhileATraceIsDrawn) {
    constexpr int kStrokes = 3;
    constexpr int kStroke = 80;
    start("hostBlank");
    game_->goTo("gameCreateMap");
    game_->finishEffect();
    play(1);
    game_->tap({250, 400});
    play(2);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        game_->key("space", KeyPhase::down);
        play(kStroke);
        game_->key("space", KeyPhase::up);
        play(5, [&](int) { game_->press(stroke % 2 == 0 ? "right" : "left"); });
    }
    EXPECT_TRUE(game_->findText(fmt::format("CREATE MAP  seg: {}  init angle: 0", kStrokes * kStroke)))
        << game_->texts().front();
    EXPECT_GT(redrawn_[Redrawn::part], kStrokes * kStroke);
}

}  // namespace
