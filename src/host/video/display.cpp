#include "host/video/display.hpp"

#include "host/video/openPresenter.hpp"
#include "host/video/readBack.hpp"
#include "host/video/warmUp.hpp"
#include "host/video/wholeReference.hpp"

namespace host {
namespace {

constexpr double kLongestCaptureSide = 8192;

}  // namespace

Display::Display(Mode mode, Pictures& pictures, Fonts& fonts, std::optional<engine::Size> windowSize)
    : video_(mode),
      warmUp_(mode == Mode::window ? WarmUp::afterFirstPicture : WarmUp::done),
      window_(openSdlWindow(mode, windowSize)),
      renderer_(openSdlRenderer(*window_, mode)),
      textures_(*renderer_, pictures, fonts),
      submitter_(*renderer_),
      presenter_(openPresenter(*window_, *renderer_, submitter_, mode == Mode::window)) {}

engine::Viewport Display::viewport() const {
    int width = 0;
    int height = 0;
    // SDL gives the size of the texture that was drawn on last, if one is still chosen, rather than the window's.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return engine::Viewport::letterboxed({static_cast<double>(width), static_cast<double>(height)});
}

engine::Redrawn Display::show(Layers layers) {
    if (warmUp_ == WarmUp::beforeNextPicture) {
        warmUp(*presenter_, shown_, shownViewport_.pixels, textures_.white().texture);
        finish();
        warmUp_ = WarmUp::done;
    }
    const engine::Viewport viewport = this->viewport();
    // Mesa's software renderer on X11 draws at the window's old size until a swap of buffers: once the window has
    // another size, it swaps in what it holds, which is drawn over at once.
    if (viewport.pixels != shownViewport_.pixels && shownViewport_.pixels.width > 0) SDL_RenderPresent(renderer_.get());
    paint(layers, viewport);
    // Otherwise what the last frame drew is gone, or its textures may show other pixels now.
    const bool sameGround = viewport == shownViewport_ && textures_.generation() == shownGeneration_;
    if (sameGround) changes_.find(shown_, painter_.list(), viewport.pixels);
    const bool fromNothing = redrawWhole_ || !sameGround;
    if (fromNothing) changes_.setWhole();
    painter_.swapList(shown_);
    shownViewport_ = viewport;
    shownGeneration_ = textures_.generation();
    redrawWhole_ = false;

    if (changes_.none()) return engine::Redrawn::nothing;
    if (warmUp_ == WarmUp::afterFirstPicture) warmUp_ = WarmUp::beforeNextPicture;
    if (fromNothing) presenter_->forget();
    const std::span<const engine::Box> changed = changes_.whole() ? std::span<const engine::Box>() : changes_.boxes();
    return presenter_->draw({shown_, viewport.pixels, changed, sameGround ? changes_.firstChanged() : 0});
}

void Display::finish() {
    waitForPixels(*renderer_, Target::window());
}

Bitmap Display::capture(Layers layers, const engine::Viewport& viewport, engine::Color ground) {
    const auto [width, height] = viewport.pixels;
    const auto fits = [](double side) { return side >= 1 && side <= kLongestCaptureSide; };
    if (!fits(width) || !fits(height)) return {};
    SDL_Renderer* renderer = renderer_.get();
    const OwnedTexture target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                static_cast<int>(width), static_cast<int>(height)));
    if (!target) return {};
    paint(layers, viewport);
    if (!submitter_.whole({target.get()}, painter_.list(), ground)) return {};
    Bitmap bitmap = readPixels(*renderer, {target.get()}, viewport.pixels);
    SDL_SetRenderTarget(renderer, nullptr);
    bitmap.unpremultiply();
    return bitmap;
}

Bitmap Display::shownPicture() {
    return readPixels(*renderer_, Target::window(), viewport().pixels);
}

Bitmap Display::drawnWhole() {
    return drawnWholeOn(*renderer_, submitter_, presenter_->canvas(), shown_, shownViewport_.pixels);
}

void Display::paint(Layers layers, const engine::Viewport& viewport) {
    textures_.beginFrame();
    painter_.begin(viewport);
    for (const engine::Object* layer : layers) painter_.paint(*layer);
}

}  // namespace host
