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

SDL_Rect toRect(const engine::Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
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
      window_(openWindow(mode, windowSize)),
      renderer_(openRenderer(*window_, mode)),
      textures_(*renderer_, pictures, fonts) {}

engine::Viewport Display::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return engine::Viewport::letterboxed({static_cast<double>(width), static_cast<double>(height)});
}

// After a few draw calls Mesa lays vertices out another way, and for that its software renderer compiles a new shader.
void Display::warmUp() {
    constexpr int kDrawCalls = 8;
    const std::array<SDL_Vertex, 3> nothing{};
    SDL_Texture* texture = static_cast<const Atlas*>(textures_.white().texture)->texture();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (int call = 1; call <= kDrawCalls; ++call) {
        const SDL_Rect clip{0, 0, call, call};  // Or SDL would join the calls into one.
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, nothing.data(), nothing.size(), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    warmUpKeptPicture(*texture);
}

// A frame that changes only a part draws into the kept picture, and copies that to the window unblended: in Mesa's
// software renderer each of those is a shader of its own, which the first such frame would otherwise wait for.
void Display::warmUpKeptPicture(SDL_Texture& texture) {
    constexpr int kSide = 3;
    SDL_Renderer* renderer = renderer_.get();
    const OwnedTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return;
    const std::array<SDL_Vertex, 3> nothing{};
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &corner);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &corner);
    SDL_RenderGeometry(renderer, &texture, nothing.data(), nothing.size(), nullptr, 0);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, target.get(), nullptr, &corner);
    finish();
}

engine::Redrawn Display::show(Layers layers) {
    const engine::Viewport viewport = this->viewport();
    paint(layers, viewport);
    if (redrawWhole_ || viewport != shownViewport_ || textures_.generation() != shownGeneration_) {
        changes_.setWhole();
    } else {
        changes_.find(shown_, painter_.list(), viewport.pixels);
    }
    painter_.swapList(shown_);
    shownViewport_ = viewport;
    shownGeneration_ = textures_.generation();
    redrawWhole_ = false;

    if (changes_.none()) return engine::Redrawn::nothing;
    if (!changes_.whole()) return showPart();
    submit(shown_, engine::kBlack);
    keptIsShown_ = false;
    return engine::Redrawn::whole;
}

engine::Redrawn Display::showPart() {
    if (!drawOnKept()) {
        submit(shown_, engine::kBlack);
        keptIsShown_ = false;
        return engine::Redrawn::whole;
    }
    const engine::Redrawn redrawn = keptIsShown_ ? engine::Redrawn::part : engine::Redrawn::whole;
    if (keptIsShown_) {
        piecePixels_.clear();
        for (const engine::Piece& piece : shown_.pieces) {
            piecePixels_.push_back(engine::pixelsOf(shown_, piece, shownViewport_.pixels));
        }
        for (const engine::Box& box : changes_.boxes()) submitWithin(box);
    } else {
        submit(shown_, engine::kBlack);
    }
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, kept_.get(), nullptr, nullptr);
    keptIsShown_ = true;
    return redrawn;
}

bool Display::drawOnKept() {
    const int width = static_cast<int>(shownViewport_.pixels.width);
    const int height = static_cast<int>(shownViewport_.pixels.height);
    int keptWidth = 0;
    int keptHeight = 0;
    if (kept_) SDL_QueryTexture(kept_.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    if (keptWidth != width || keptHeight != height) {
        kept_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        keptIsShown_ = false;
    }
    return kept_ && SDL_SetRenderTarget(renderer_.get(), kept_.get()) == 0;
}

Bitmap Display::shownPicture() {
    const auto [width, height] = viewport().pixels;
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, 0), bitmap.pitch()) != 0) {
        return {};
    }
    return bitmap;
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
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return {};

    paint(layers, viewport);
    submit(painter_.list(), ground);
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

void Display::submit(const engine::DrawList& list, engine::Color ground) {
    SDL_Renderer* renderer = renderer_.get();
    const auto toByte = [](double component) { return static_cast<Uint8>(component * 255); };
    SDL_SetRenderDrawColor(renderer, toByte(ground.r), toByte(ground.g), toByte(ground.b), toByte(ground.a));
    SDL_RenderClear(renderer);
    for (const engine::Batch& batch : list.batches) {
        submitTriangles(list, batch, batch.firstIndex, batch.indexCount, batch.clip);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Of the last frame, just what falls within the box: the pieces that reach into it, in runs of one batch each.
void Display::submitWithin(const engine::Box& box) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect area = toRect(box);
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);

    const std::vector<engine::Piece>& pieces = shown_.pieces;
    for (std::size_t k = 0; k < pieces.size();) {
        if (!piecePixels_[k].overlaps(box)) {
            ++k;
            continue;
        }
        const engine::Piece& first = pieces[k];
        int indexCount = first.indexCount;
        for (++k; k < pieces.size() && pieces[k].batch == first.batch && piecePixels_[k].overlaps(box); ++k) {
            indexCount += pieces[k].indexCount;
        }
        const engine::Batch& batch = shown_.batches[first.batch];
        submitTriangles(shown_, batch, first.firstIndex, indexCount, batch.clip.intersected(box));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Display::submitTriangles(const engine::DrawList& list, const engine::Batch& batch, int firstIndex, int indexCount,
                              const engine::Box& clip) {
    if (indexCount == 0) return;
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* texture = static_cast<const Atlas*>(batch.texture)->texture();
    SDL_SetTextureBlendMode(texture, batch.blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect area = toRect(clip);
    SDL_RenderSetClipRect(renderer, &area);
    const engine::Vertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(engine::Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, batch.vertexCount, &list.indices[firstIndex], indexCount,
                          sizeof(int));
}

}  // namespace host
