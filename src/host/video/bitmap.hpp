#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/video/sdl.hpp"

namespace host {

/// Laid out as `SDL_PIXELFORMAT_RGBA32`. The colour is not multiplied by the alpha.
struct alignas(4) Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    /// Empty for no surface. It must have no palette.
    explicit Bitmap(OwnedSurface surface);
    /// Empty when the file is no PNG.
    static Bitmap load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    int pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    /// The least box around all that is not clear.
    SDL_Rect inkBounds() const;
    /// Where `area` reaches past an edge, that edge's pixels repeat.
    Bitmap cut(const SDL_Rect& area) const;
    /// Half as wide and as high, each pixel the mean of four.
    Bitmap halved() const;

    /// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe around a shape.
    void bleed();
    /// Undoes the darkening of what was blended onto a clear ground.
    void unpremultiply();

    std::optional<std::string> toPng() const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace host
