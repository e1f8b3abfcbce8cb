#pragma once

#include <optional>
#include <vector>

#include "engine/paint/textures.hpp"
#include "host/video/pngStrips.hpp"

namespace host {

/// A texture that holds bitmaps side by side on shelves, so that one draw call can show them all.
class Atlas : public engine::Texture {
public:
    /// Each bitmap is framed with copies of its edge, so that filtering never reaches a neighbour.
    static constexpr int kBorder = 1;

    /// It may be a little larger than asked for.
    Atlas(SDL_Renderer& renderer, int width, int height);

    /// Nothing when there is no room left.
    std::optional<engine::Patch> add(const Bitmap& bitmap);
    /// The same straight from a file, and also nothing when that turns out damaged.
    std::optional<engine::Patch> add(PngStrips& png);
    /// Frees all the room.
    void clear() { shelves_.clear(); }
    /// Makes its texture anew, with all the room free, for a renderer that lost the textures it had.
    void remake();

    /// Null when the renderer could not make a texture of this size.
    SDL_Texture* texture() const { return texture_.get(); }
    std::size_t bytes() const { return sizeof(Pixel) * width_ * height_; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    std::optional<SDL_Rect> reserve(int width, int height);
    void upload(const Bitmap& bitmap, const SDL_Rect& part, SDL_Point to);
    engine::Patch patchWithin(const SDL_Rect& frame);

    SDL_Renderer& renderer_;
    int width_;
    int height_;
    OwnedTexture texture_;
    std::vector<Shelf> shelves_;
};

}  // namespace host
