#include "host/video/atlas.hpp"

#include <algorithm>
#include <bit>

namespace host {
namespace {

// Shelves come in steps of this height, so that bitmaps of nearly one size share them.
constexpr int kShelfStep = 8;
// A large bitmap is framed and sent in strips, which spares a second copy of all of it.
constexpr int kRowsPerUpload = 64;

// Software OpenGL compiles a shader for each kind of texture, which stalls a frame for 40 ms or more. A side that is
// a power of two makes another kind, so no side is.
int ordinarySide(int least) {
    while (std::has_single_bit(static_cast<unsigned>(least))) ++least;
    return least;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, int width, int height)
    : width_(ordinarySide(width)),
      height_(ordinarySide(height)),
      texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_)) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

std::optional<engine::Patch> Atlas::add(const Bitmap& bitmap) {
    const auto place = reserve(bitmap.width() + 2 * kBorder, bitmap.height() + 2 * kBorder);
    if (!place || !texture_) return std::nullopt;
    upload(bitmap, *place);
    const double left = place->x + kBorder;
    const double top = place->y + kBorder;
    return engine::Patch{
        this, {left / width_, top / height_, (left + bitmap.width()) / width_, (top + bitmap.height()) / height_}};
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

void Atlas::upload(const Bitmap& bitmap, const SDL_Rect& place) {
    for (int row = 0; row < place.h; row += kRowsPerUpload) {
        const SDL_Rect target{place.x, place.y + row, place.w, std::min(kRowsPerUpload, place.h - row)};
        const Bitmap strip = bitmap.cut({-kBorder, row - kBorder, target.w, target.h});
        SDL_UpdateTexture(texture_.get(), &target, &strip.at(0, 0), strip.pitch());
    }
}

}  // namespace host
