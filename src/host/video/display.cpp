#include "host/video/display.hpp"

#include <array>

#include "engine/config.hpp"

namespace host {
namespace {

// The window opens at the content's size, or at this share of the desktop's height if that is less.
constexpr double kShareOfDesktop = 0.88;
constexpr double kLongestCaptureSide = 8192;

// These drivers show nothing, yet SDL falls back on them when it finds no display.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* openWindow(Display::Mode mode, std::optional<engine::Size> size) {
    double scale = 1;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (mode == Display::Mode::window) {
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

SDL_Renderer* openRenderer(SDL_Window& window, Display::Mode mode) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(&window, -1, mode == Display::Mode::window ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

// Hidden displays come and go by the dozen in tests. The OpenGL driver is slow to load, and leaks when it is unloaded.
void keepDriverLoaded() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

Display::Video::Video(Mode mode) {
    if (mode == Mode::hidden) {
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
    if (mode == Mode::hidden) {
        if (!started) throw SdlError("cannot draw without a display");
        keepDriverLoaded();
    } else if (!started || (showsNothing(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER"))) {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on: is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

Display::Display(Mode mode, Pictures& pictures, Fonts& fonts, std::optional<engine::Size> windowSize)
    : video_(mode),
      warmUp_(mode == Mode::window ? WarmUp::afterFirstPicture : WarmUp::done),
      window_(openWindow(mode, windowSize)),
      renderer_(openRenderer(*window_, mode)),
      textures_(*renderer_, pictures, fonts),
      submitter_(*renderer_),
      presenter_(Presenter::open(*window_, *renderer_, submitter_, mode == Mode::window)) {}

engine::Viewport Display::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return engine::Viewport::letterboxed({static_cast<double>(width), static_cast<double>(height)});
}

// After a few draw calls Mesa lays vertices out another way, and for that its software renderer compiles a new shader;
// a part, a copy of the window and the picture at the back take shaders of their own. The last frame, with empty draw
// calls after it, meets each of them through the presenter before a later frame would stall for them. Since it draws
// what the window shows already, nothing is to be drawn again.
void Display::warmUp() {
    constexpr int kDrawCalls = 8;
    engine::DrawList list = shown_;
    for (int call = 1; call <= kDrawCalls; ++call) {
        const int firstVertex = static_cast<int>(list.vertices.size());
        const int firstIndex = static_cast<int>(list.indices.size());
        list.vertices.resize(firstVertex + 3);
        list.indices.insert(list.indices.end(), {0, 1, 2});
        // Each has a clip of its own, or SDL would join the calls into one.
        const engine::Box clip{0, 0, static_cast<double>(call), static_cast<double>(call)};
        list.batches.push_back({.texture = textures_.white().texture,
                                .clip = clip,
                                .firstVertex = firstVertex,
                                .vertexCount = 3,
                                .firstIndex = firstIndex,
                                .indexCount = 3});
        list.pieces.push_back({static_cast<int>(list.batches.size()) - 1, firstVertex, 3, firstIndex, 3});
    }
    presenter_->warmUp({list, shownViewport_.pixels});
    finish();
}

engine::Redrawn Display::show(Layers layers) {
    if (warmUp_ == WarmUp::beforeNextPicture) {
        warmUp();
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

Bitmap Display::shownPicture() {
    const auto [width, height] = viewport().pixels;
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    if (SDL_SetRenderTarget(renderer_.get(), nullptr) != 0 ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, 0), bitmap.pitch()) != 0) {
        return {};
    }
    return bitmap;
}

Bitmap Display::drawnWhole(Layers layers) {
    if (presenter_->showsCopy()) return capture(layers, viewport(), engine::kBlack);
    paint(layers, viewport());
    if (!submitter_.whole(Target::window(), painter_.list(), engine::kBlack)) return {};
    return shownPicture();
}

// Reading a pixel back is the one way that SDL has to wait for the drawing.
void Display::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Display::capture(Layers layers, const engine::Viewport& viewport, engine::Color ground) {
    const auto [width, height] = viewport.pixels;
    const auto fits = [](double side) { return side >= 1 && side <= kLongestCaptureSide; };
    if (!fits(width) || !fits(height)) return {};
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    SDL_Renderer* renderer = renderer_.get();
    const OwnedTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.width(), bitmap.height()));
    if (!target) return {};
    paint(layers, viewport);
    if (!submitter_.whole({target.get()}, painter_.list(), ground)) return {};
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, 0), bitmap.pitch()) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) return {};
    bitmap.unpremultiply();
    return bitmap;
}

void Display::paint(Layers layers, const engine::Viewport& viewport) {
    textures_.beginFrame();
    painter_.begin(viewport);
    for (const engine::Object* layer : layers) painter_.paint(*layer);
}

}  // namespace host
