#include "host/video/display.hpp"

#include <array>

#include "engine/config.hpp"

namespace host {
namespace {

// The window opens at the content's size, or at this share of the desktop's height if that is less.
constexpr double kShareOfDesktop = 0.88;
constexpr double kLongestCaptureSide = 8192;
// How many frames that draw a part the pieces at the back must stay the same before they get a picture of their own.
constexpr int kSteadyFrames = 30;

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

// The window's rows run from the bottom up and a texture's the other way: where an edge halves a pixel, the two can
// settle it differently. Drawn upside down on a texture, the triangles meet the pixels as they would in the window.
void upsideDown(const engine::DrawList& list, double height, engine::DrawList& flipped) {
    flipped = list;
    for (engine::Vertex& vertex : flipped.vertices) vertex.y = static_cast<float>(height - vertex.y);
    for (engine::Batch& batch : flipped.batches) {
        batch.clip = {batch.clip.left, height - batch.clip.bottom, batch.clip.right, height - batch.clip.top};
    }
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
      textures_(*renderer_, pictures, fonts) {
    if (mode == Mode::window) partPresenter_ = PartPresenter::open(*window_, *renderer_);
}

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
    warmUpParts(*texture);
    redrawWhole();
}

// A frame that changes only a part draws the pieces at the back into a picture of their own, and fills or copies its
// boxes unblended; without a window that shows a part, it does so in a kept picture, which it then copies to the
// window. In Mesa's software renderer each of those is a shader of its own, which the first such frame would otherwise
// wait for.
void Display::warmUpParts(SDL_Texture& texture) {
    constexpr int kSide = 3;
    SDL_Renderer* renderer = renderer_.get();
    const auto target = [renderer] {
        return OwnedTexture(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide));
    };
    const OwnedTexture back = target();
    if (!back || SDL_SetRenderTarget(renderer, back.get()) != 0) return;
    const std::array<SDL_Vertex, 3> nothing{};
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &corner);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, &texture, nothing.data(), nothing.size(), nullptr, 0);
    SDL_SetTextureBlendMode(back.get(), SDL_BLENDMODE_NONE);
    if (partPresenter_) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, &corner);
        SDL_RenderFillRect(renderer, &corner);
        SDL_RenderCopyEx(renderer, back.get(), &corner, &corner, 0, nullptr, SDL_FLIP_VERTICAL);
    } else if (const OwnedTexture kept = target(); kept && SDL_SetRenderTarget(renderer, kept.get()) == 0) {
        SDL_RenderSetClipRect(renderer, &corner);
        SDL_RenderFillRect(renderer, &corner);
        SDL_RenderCopy(renderer, back.get(), &corner, &corner);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, kept.get(), &corner, &corner);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    finish();
}

engine::Redrawn Display::show(Layers layers) {
    if (warmUp_ == WarmUp::beforeNextPicture) {
        warmUp();
        warmUp_ = WarmUp::done;
    }
    const engine::Viewport viewport = this->viewport();
    paint(layers, viewport);
    // Otherwise what the last frame drew is gone, or its textures may show other pixels now.
    const bool sameGround = viewport == shownViewport_ && textures_.generation() == shownGeneration_;
    if (sameGround) changes_.find(shown_, painter_.list(), viewport.pixels);
    if (redrawWhole_ || !sameGround) changes_.setWhole();
    painter_.swapList(shown_);
    shownViewport_ = viewport;
    shownGeneration_ = textures_.generation();
    redrawWhole_ = false;

    presentedPart_.clear();
    if (changes_.none()) return engine::Redrawn::nothing;
    if (warmUp_ == WarmUp::afterFirstPicture) warmUp_ = WarmUp::beforeNextPicture;
    if (sameGround) {
        keepBack();
    } else {
        backPieces_ = 0;
        steadyFrames_ = 0;
    }
    if (!changes_.whole()) return partPresenter_ ? showPartInWindow() : showPart();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    submit(shown_, engine::kBlack);
    keptIsShown_ = false;
    windowHoldsShown_ = true;
    return engine::Redrawn::whole;
}

void Display::present() {
    if (!presentedPart_.empty()) return partPresenter_->present(presentedPart_);
    SDL_RenderPresent(renderer_.get());
    windowHoldsShown_ = false;
}

engine::Redrawn Display::showPartInWindow() {
    const engine::Box surface{0, 0, shownViewport_.pixels.width, shownViewport_.pixels.height};
    if (!windowHoldsShown_) {
        submit(shown_, engine::kBlack);
        presentedPart_.push_back(surface);
        windowHoldsShown_ = true;
        return engine::Redrawn::whole;
    }
    measurePieces();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    for (const engine::Box& box : changes_.boxes()) submitWithin(box);
    presentedPart_.assign(changes_.boxes().begin(), changes_.boxes().end());
    return engine::Redrawn::part;
}

engine::Redrawn Display::showPart() {
    if (!drawOn(kept_)) {
        keptIsShown_ = false;
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        submit(shown_, engine::kBlack);
        return engine::Redrawn::whole;
    }
    const engine::Redrawn redrawn = keptIsShown_ ? engine::Redrawn::part : engine::Redrawn::whole;
    if (keptIsShown_) {
        measurePieces();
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

void Display::measurePieces() {
    piecePixels_.clear();
    for (const engine::Piece& piece : shown_.pieces) {
        piecePixels_.push_back(engine::pixelsOf(shown_, piece, shownViewport_.pixels));
    }
}

bool Display::drawOn(OwnedTexture& picture) {
    const int width = static_cast<int>(shownViewport_.pixels.width);
    const int height = static_cast<int>(shownViewport_.pixels.height);
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (picture) SDL_QueryTexture(picture.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
    if (pictureWidth != width || pictureHeight != height) {
        picture.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        if (&picture == &kept_) keptIsShown_ = false;
        // A copy of the whole pixels of the picture, at the same size, gives them as they are.
        if (picture) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    }
    return picture && SDL_SetRenderTarget(renderer_.get(), picture.get()) == 0;
}

// Behind moving pieces there is often much that stays, such as a background: drawn once into a picture of its own, a
// part then costs a copy of that and the pieces in front, where it would cost all the pieces that reach into it.
void Display::keepBack() {
    const std::size_t firstChanged = changes_.firstChanged();
    if (firstChanged < backPieces_) backPieces_ = 0;
    steadyPieces_ = steadyFrames_ == 0 ? firstChanged : std::min(steadyPieces_, firstChanged);
    // A frame drawn whole has no use for it.
    if (++steadyFrames_ < kSteadyFrames || changes_.whole()) return;
    steadyFrames_ = 0;
    if (steadyPieces_ <= backPieces_) return;
    backPieces_ = 0;
    if (!drawOn(back_)) return;
    measurePieces();
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    const engine::Box surface{0, 0, shownViewport_.pixels.width, shownViewport_.pixels.height};
    if (partPresenter_) {
        upsideDown(shown_, surface.bottom, flipped_);
        submitPieces(flipped_, 0, steadyPieces_, surface);
    } else {
        submitPieces(shown_, 0, steadyPieces_, surface);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    backPieces_ = steadyPieces_;
}

// The picture of the pieces at the back, within the box, to where it goes.
void Display::copyBack(const SDL_Rect& area) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetTextureBlendMode(back_.get(), SDL_BLENDMODE_NONE);
    if (!partPresenter_) {
        SDL_RenderCopy(renderer, back_.get(), &area, &area);
        return;
    }
    const SDL_Rect from{area.x, static_cast<int>(shownViewport_.pixels.height) - area.y - area.h, area.w, area.h};
    SDL_RenderCopyEx(renderer, back_.get(), &from, &area, 0, nullptr, SDL_FLIP_VERTICAL);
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

// Of the last frame, just what falls within the box.
void Display::submitWithin(const engine::Box& box) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect area = toRect(box);
    SDL_RenderSetClipRect(renderer, &area);
    if (backPieces_ > 0) {
        copyBack(area);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, &area);
    }
    submitPieces(shown_, backPieces_, shown_.pieces.size(), box);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Display::submitPieces(const engine::DrawList& list, std::size_t first, std::size_t end, const engine::Box& box) {
    const std::vector<engine::Piece>& pieces = list.pieces;
    for (std::size_t k = first; k < end;) {
        if (!piecePixels_[k].overlaps(box)) {
            ++k;
            continue;
        }
        const engine::Piece& run = pieces[k];
        int indexCount = run.indexCount;
        for (++k; k < end && pieces[k].batch == run.batch && piecePixels_[k].overlaps(box); ++k) {
            indexCount += pieces[k].indexCount;
        }
        const engine::Batch& batch = list.batches[run.batch];
        submitTriangles(list, batch, run.firstIndex, indexCount, batch.clip.intersected(box));
    }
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
