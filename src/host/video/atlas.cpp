#include "host/video/atlas.hpp"

#include <algorithm>
#include <bit>

namespace host {
namespace {

// Shelves come in steps of this height, so that bitmaps of nearly one size share them.
constexpr int kShelfStep = 8;

// Software OpenGL compiles a shader for each kind of texture, which stalls a frame for 40 ms or more. A side that is
// a power of two makes another kind, so no side is.
int ordinarySide(int least) {
    while (std::has_single_bit(static_cast<unsigned>(least))) ++least;
    return least;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, int width, int height)
    : renderer_(renderer), width_(ordinarySide(width)), height_(ordinarySide(height)) {
    remake();
}

void Atlas::remake() {
    clear();
    // The old one goes once the new one is made, so that the two are never taken for each other.
    texture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

std::optional<engine::Patch> Atlas::add(const Bitmap& bitmap) {
    const auto place = reserve(bitmap.width() + 2 * kBorder, bitmap.height() + 2 * kBorder);
    if (!place || !texture_) return std::nullopt;
    upload(bitmap, {-kBorder, -kBorder, place->w, place->h}, {place->x, place->y});
    return patchWithin(*place);
}

std::optional<engine::Patch> Atlas::add(PngStrips& png) {
    const auto place = reserve(png.width() + 2 * kBorder, png.height() + 2 * kBorder);
    if (!place || !texture_) return std::nullopt;
    while (png.next()) {
        png.strip().bleed();
        // A later strip's first row has been sent already, when it had both its neighbours.
        const int first = png.top() == 0 ? -kBorder : 1;
        const int end = png.strip().height() + (png.finished() ? kBorder : 0);
        upload(png.strip(), {-kBorder, first, place->w, end - first},
               {place->x, place->y + kBorder + png.top() + first});
    }
    return png.finished() ? std::optional(patchWithin(*place)) : std::nullopt;
}

engine::Patch Atlas::patchWithin(const SDL_Rect& frame) {
    const double width = width_;
    const double height = height_;
    return {this,
            {(frame.x + kBorder) / width, (frame.y + kBorder) / height, (frame.x + frame.w - kBorder) / width,
             (frame.y + frame.h - kBorder) / height}};
}

std::optional<SDL_Rect> Atlas::reserve(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = height <= shelf.height && shelf.filled + width <= width_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const bool wasteful = !best || best->height > height * 3 / 2 + kShelfStep;
    if (wasteful && width <= width_ && top + height <= height_) {
        const int stepped = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        best = &shelves_.emplace_back(Shelf{top, std::min(stepped, height_ - top)});
    }
    if (!best) return std::nullopt;
    best->filled += width;
    return SDL_Rect{best->filled - width, best->top, width, height};
}

void Atlas::upload(const Bitmap& bitmap, const SDL_Rect& part, SDL_Point to) {
    const Bitmap framed = bitmap.cut(part);
    const SDL_Rect target{to.x, to.y, part.w, part.h};
    SDL_UpdateTexture(texture_.get(), &target, &framed.at(0, 0), framed.pitch());
}

}  // namespace host
