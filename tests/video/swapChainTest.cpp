#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/paint/painter.hpp"
#include "host/video/agePresenter.hpp"
#include "host/video/font.hpp"
#include "host/video/pictures.hpp"
#include "host/video/readBack.hpp"
#include "host/video/sdlVideo.hpp"
#include "host/video/textureCache.hpp"
#include "host/video/wholeReference.hpp"
#include "support/testRuntime.hpp"
#include "video/xWindow.hpp"

namespace {

using engine::Redrawn;
using host::Bitmap;

constexpr engine::Size kWindow{400, 600};
/// What a back buffer that no frame was drawn in holds: a colour that no frame shows.
constexpr host::Pixel kNeverDrawn{255, 0, 255, 255};

/// A chain of `length` back buffers on a window whose one real back buffer keeps its pixels after a swap. Each
/// buffer is a copy of the pixels it held when it was shown; at a swap the next one's copy is put into the real back
/// buffer, so that a frame finds there what a driver with that many buffers would leave, and the age that goes with it.
class SwapChain final : public host::BufferAge {
public:
    SwapChain(SDL_Renderer& renderer, int length) : renderer_(renderer), buffers_(static_cast<std::size_t>(length)) {}

    int age() override {
        const Buffer& buffer = buffers_[current_];
        return buffer.shownAt == 0 ? 0 : static_cast<int>(swaps_ - buffer.shownAt + 1);
    }

    void swap(std::span<const engine::Box>, engine::Size pixels) override {
        Buffer& shown = buffers_[current_];
        shown.pixels = host::readPixels(renderer_, host::Target::window(), pixels);
        shown.shownAt = ++swaps_;
        SDL_RenderPresent(&renderer_);
        current_ = (current_ + 1) % buffers_.size();
        bringBack(buffers_[current_], pixels);
    }

private:
    struct Buffer {
        Bitmap pixels;
        /// The number of the swap that last showed it; 0 for never.
        std::uint64_t shownAt = 0;
    };

    void bringBack(const Buffer& buffer, engine::Size pixels) {
        SDL_SetRenderTarget(&renderer_, nullptr);
        if (buffer.shownAt == 0 || buffer.pixels.width() != static_cast<int>(pixels.width) ||
            buffer.pixels.height() != static_cast<int>(pixels.height)) {
            SDL_SetRenderDrawColor(&renderer_, kNeverDrawn.r, kNeverDrawn.g, kNeverDrawn.b, kNeverDrawn.a);
            SDL_RenderClear(&renderer_);
            return;
        }
        const host::OwnedTexture copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                        buffer.pixels.width(), buffer.pixels.height()));
        ASSERT_TRUE(copy);
        SDL_UpdateTexture(copy.get(), nullptr, &buffer.pixels.at(0, 0), buffer.pixels.pitch());
        SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
        SDL_RenderSetViewport(&renderer_, nullptr);
        SDL_RenderSetClipRect(&renderer_, nullptr);
        SDL_RenderCopy(&renderer_, copy.get(), nullptr, nullptr);
        SDL_RenderFlush(&renderer_);
    }

    SDL_Renderer& renderer_;
    std::vector<Buffer> buffers_;
    std::size_t current_ = 0;
    std::uint64_t swaps_ = 0;
};

/// A scene, in the stage of the runtime given, and what moves in it at each frame.
struct Scene {
    const char* name;
    std::function<std::function<void(int)>(engine::Group&)> build;
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

// Cars that move by less than a pixel a frame and by many, over a ground, and a light far from them that changes
// every third frame.
std::function<void(int)> cars(engine::Group& stage) {
    stage.addRect({640, 960}, {.x = 320, .y = 480}, {0.1, 0.3, 0.2});
    stage.addCircle(90, {.x = 320, .y = 480}, {0.8, 0.7, 0.3});
    std::vector<engine::Handle<engine::Rect>> cars;
    for (const double x : {120.0, 320.0, 520.0}) {
        cars.push_back(stage.addRect({40, 70}, {.x = x, .y = 800}, {0.9, 0.2, 0.2, 0.8}));
    }
    auto light = stage.addCircle(15, {.x = 600, .y = 40}, {0.2, 0.2, 0.9});
    return [cars, light](int frame) {
        for (std::size_t k = 0; k < cars.size(); ++k) cars[k]->y = 800 - (0.3 + 4.0 * k) * frame;
        light->color.g = frame / 3 % 2 == 0 ? 0.2 : 0.9;
    };
}

// Lights that each show at one frame in five, in places of their own, so that each frame changes places that the
// last did not.
std::function<void(int)> blinks(engine::Group& stage) {
    stage.addRect({640, 960}, {.x = 320, .y = 480}, {0.3, 0.3, 0.35});
    constexpr int kLights = 5;
    std::vector<engine::Handle<engine::Circle>> lights;
    for (int k = 0; k < kLights; ++k) {
        lights.push_back(stage.addCircle(25 + 5 * k, {.x = 80.0 + 110 * k, .y = 150.0 + 160 * k}, {0.9, 0.8, 0.1}));
    }
    return [lights](int frame) {
        for (std::size_t k = 0; k < lights.size(); ++k) lights[k]->visible = frame % kLights == static_cast<int>(k);
    };
}

const Scene kScenes[] = {{"cars", cars}, {"blinks", blinks}};

class OnAChain : public testing::TestWithParam<std::tuple<int, Scene>> {
protected:
    OnAChain() {
        SDL_ShowWindow(window_.get());
        xwindow::keepDriverLoaded();
    }

    /// Paints the stage, finds what changed since the last frame, draws and swaps it in through the presenter, and
    /// holds what the X server shows against drawing the frame whole. `drawn` hears how the presenter drew it.
    testing::AssertionResult showFrame(host::Presenter& presenter, bool fromNothing, Redrawn& drawn) {
        const engine::Viewport viewport = engine::Viewport::letterboxed(kWindow);
        textures_.beginFrame();
        painter_.begin(viewport);
        painter_.paint(stage_);
        if (fromNothing || shown_.pieces.empty()) {
            changes_.setWhole();
        } else {
            changes_.find(shown_, painter_.list(), viewport.pixels);
        }
        painter_.swapList(shown_);
        if (changes_.none()) return testing::AssertionSuccess();
        if (changes_.whole()) presenter.forget();
        const std::span<const engine::Box> changed =
            changes_.whole() ? std::span<const engine::Box>() : changes_.boxes();
        drawn = presenter.draw({shown_, viewport.pixels, changed, changes_.whole() ? 0 : changes_.firstChanged()});
        presenter.present();
        return xwindow::sameColours(
            xwindow::onScreen(*window_),
            host::drawnWholeOn(*renderer_, submitter_, host::Target::window(), shown_, viewport.pixels));
    }

    /// Whether the window heard that what it showed may be gone.
    bool exposed() {
        bool exposed = false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        }
        return exposed;
    }

    const xwindow::XServer server_;
    support::TempFolder resources_;
    support::TestRuntime test_{{.resources = resources_.path()}};
    engine::Group& stage_ = test_.stage();
    host::SdlVideo video_{host::Showing::window};
    host::Owned<SDL_Window, SDL_DestroyWindow> window_{host::openSdlWindow(host::Showing::window, kWindow)};
    host::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{host::openSdlRenderer(*window_, host::Showing::window)};
    host::Pictures pictures_{resources_.path(), [](std::string_view) {}};
    host::Fonts fonts_{resources_.path(), [](std::string_view) {}};
    host::TextureCache textures_{*renderer_, pictures_, fonts_};
    engine::Painter painter_{textures_};
    host::Submitter submitter_{*renderer_};
    engine::Changes changes_;
    engine::DrawList shown_;
};

// A frame drawn into a back buffer of each age must bring all of it up to date: a box that the frames since the buffer
// was shown drew, and that this frame does not, would show those frames' pixels. Pieces change in other places from
// frame to frame, every few frames, so that each buffer of the chain misses boxes of its own; a reset and a window
// that passes over make frames drawn from nothing, after which the older buffers are not yet known.
TEST_P(OnAChain, EveryFrameShownIsTheFrameDrawnWhole) {
    const auto& [buffers, scene] = GetParam();
    constexpr int kFrames = 90;
    constexpr int kReset = 40;
    constexpr int kPassesOver = 60;
    constexpr int kPasses = 3;
    const auto presenter =
        host::AgePresenter::over(*renderer_, submitter_, std::make_unique<SwapChain>(*renderer_, buffers));
    const std::function<void(int)> act = scene.build(stage_);
    int parts = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        act(frame);
        if (frame >= kPassesOver && frame < kPassesOver + kPasses) {
            xwindow::passOver(*window_, {60 * (frame - kPassesOver), 200, 120, 120});
        }
        const bool fromNothing = exposed() || frame == kReset;
        Redrawn drawn = Redrawn::nothing;
        ASSERT_TRUE(showFrame(*presenter, fromNothing, drawn)) << "at frame " << frame;
        parts += drawn == Redrawn::part;
    }
    EXPECT_GT(parts, kFrames / 2) << "frames are drawn in part once each buffer has been shown";
}

INSTANTIATE_TEST_SUITE_P(Chains, OnAChain, testing::Combine(testing::Values(1, 2, 3), testing::ValuesIn(kScenes)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<Scene>(info.param).name, std::get<int>(info.param));
                         });

}  // namespace
