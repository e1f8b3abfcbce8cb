/*
 * Keeps RGBA pixels in memory, moves them to and from PNG, and prepares them for use as textures.
 * Rows lie one after another with no padding, so SDL and libpng can work on the whole vector at
 * once. Colours are not multiplied by alpha, so averaging has to weigh them by it; halving and
 * bleeding share one helper for that. A failed read gives an empty bitmap, and a failed write
 * gives no string.
 */
#include "host/video/bitmap.hpp"

#include <algorithm>
#include <array>

#include <png.h>

namespace host {
namespace {

constexpr int kOpaque = 255;

/// The mean of some pixels, in which each colour counts as much as it shows.
class Mean {
public:
    void add(Pixel pixel) {
        // Opaque red and clear black give red 255 at alpha 128; a plain mean would darken the red
        // to 128.
        r_ += pixel.r * pixel.a;
        g_ += pixel.g * pixel.a;
        b_ += pixel.b * pixel.a;
        a_ += pixel.a;
        ++count_;
    }

    Pixel pixel() const {
        // Without any alpha there is no colour to weigh, and the division would be by zero.
        if (a_ == 0) return {};
        return {ratio(r_, a_), ratio(g_, a_), ratio(b_, a_), ratio(a_, count_)};
    }

private:
    // Half the weight is added to round to the nearest: 7 over 4 gives 9 / 4 = 2.
    static std::uint8_t ratio(int sum, int weight) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); }

    int r_ = 0;
    int g_ = 0;
    int b_ = 0;
    int a_ = 0;
    int count_ = 0;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap::Bitmap(OwnedSurface surface) {
    if (!surface || surface->w == 0 || surface->h == 0) return;
    *this = Bitmap(surface->w, surface->h);
    // The surface's rows may be padded, so its own pitch is given beside the tight one of this
    // bitmap.
    SDL_ConvertPixels(width_, height_, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels_.data(), pitch());
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> reading(&image);
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    // Beginning the read filled in the file's own format; this asks for four 8-bit channels
    // instead, whatever the file holds.
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) return {};
    return bitmap;
}

SDL_Rect Bitmap::inkBounds() const {
    // The box starts inside out, so a bitmap with no ink leaves `most.x` at -1.
    SDL_Point least{width_, height_};
    SDL_Point most{-1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            // Rows are visited downwards, so the latest `y` is the greatest.
            most = {std::max(most.x, x), y};
        }
    }
    return most.x < 0 ? SDL_Rect{} : SDL_Rect{least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

// Each row is the left edge repeated, then real pixels, then the right edge repeated. On a bitmap
// 4 wide, an area from -1 that is 6 wide takes 1, 4 and 1. The bitmap must have pixels unless the
// area is empty.
Bitmap Bitmap::cut(const SDL_Rect& area) const {
    Bitmap part(area.w, area.h);
    if (part.empty()) return part;
    const int before = std::clamp(-area.x, 0, area.w);
    const int within = std::clamp(width_ - area.x, before, area.w) - before;
    for (int y = 0; y < area.h; ++y) {
        const Pixel* row = &at(0, std::clamp(area.y + y, 0, height_ - 1));
        Pixel* next = std::fill_n(&part.at(0, y), before, row[0]);
        // The clamp keeps the pointer within the row, or just at its end, when the area lies
        // wholly to one side and nothing is copied.
        next = std::copy_n(row + std::clamp(area.x, 0, width_), within, next);
        std::fill_n(next, area.w - before - within, row[width_ - 1]);
    }
    return part;
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up: 5 columns become 3, and the last of them counts column 4 twice.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int right = std::min(2 * x + 1, width_ - 1);
            Mean mean;
            for (const Pixel pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)}) {
                mean.add(pixel);
            }
            half.at(x, y) = mean.pixel();
        }
    }
    return half;
}

void Bitmap::bleed() {
    for (int y = 0; y < height_; ++y) {
        const std::array rows{&at(0, std::max(y - 1, 0)), &at(0, y), &at(0, std::min(y + 1, height_ - 1))};
        for (int x = 0; x < width_; ++x) {
            Pixel& pixel = rows[1][x];
            if (pixel.a != 0) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width_ - 1);
            // Most clear pixels are far from any shape.
            int alphas = 0;
            for (const Pixel* row : rows) alphas |= row[left].a | row[x].a | row[right].a;
            if (alphas == 0) continue;

            Mean mean;
            for (const Pixel* row : rows) {
                for (int column = left; column <= right; ++column) mean.add(row[column]);
            }
            pixel = mean.pixel();
            // Staying clear, the pixel weighs nothing in the means that follow, so working in
            // place spreads colour by just one pixel.
            pixel.a = 0;
        }
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        // Clear pixels would divide by zero, and opaque ones would not change.
        if (pixel.a == 0 || pixel.a == kOpaque) continue;
        // At alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. A component above its alpha is
        // held at 255 instead of wrapping round.
        for (std::uint8_t* component : {&pixel.r, &pixel.g, &pixel.b}) {
            *component = static_cast<std::uint8_t>(std::min(*component * kOpaque / pixel.a, kOpaque));
        }
    }
}

std::optional<std::string> Bitmap::toPng() const {
    if (empty()) return std::nullopt;
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA};
    // This is an upper bound; the write puts the real length in its place, and the string is cut
    // to that.
    png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(bytes, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, pixels_.data(), 0, nullptr)) return std::nullopt;
    return png.substr(0, bytes);
}

}  // namespace host
