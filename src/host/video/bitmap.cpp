#include "host/video/bitmap.hpp"

#include <algorithm>
#include <array>

#include <SDL_image.h>

namespace host {
namespace {

constexpr int kOpaque = 255;

/// The mean of some pixels, in which each colour counts as much as it shows.
class Mean {
public:
    void add(Pixel pixel) {
        r_ += pixel.r * pixel.a;
        g_ += pixel.g * pixel.a;
        b_ += pixel.b * pixel.a;
        a_ += pixel.a;
        ++count_;
    }

    Pixel pixel() const {
        if (a_ == 0) return {};
        return {ratio(r_, a_), ratio(g_, a_), ratio(b_, a_), ratio(a_, count_)};
    }

private:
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
    // Only a conversion of the whole surface applies a palette or a colour key.
    if (surface->format->palette || SDL_HasColorKey(surface.get())) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return;
    }
    *this = Bitmap(surface->w, surface->h);
    SDL_ConvertPixels(width_, height_, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels_.data(), pitch());
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    return Bitmap(OwnedSurface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr));
}

SDL_Rect Bitmap::inkBounds() const {
    SDL_Point least{width_, height_};
    SDL_Point most{-1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x), y};
        }
    }
    return most.x < 0 ? SDL_Rect{} : SDL_Rect{least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

Bitmap Bitmap::cut(const SDL_Rect& area) const {
    Bitmap part(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        const Pixel* row = &at(0, std::clamp(area.y + y, 0, height_ - 1));
        for (int x = 0; x < area.w; ++x) part.at(x, y) = row[std::clamp(area.x + x, 0, width_ - 1)];
    }
    return part;
}

Bitmap Bitmap::halved() const {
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
            pixel.a = 0;
        }
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 0 || pixel.a == kOpaque) continue;
        for (std::uint8_t* component : {&pixel.r, &pixel.g, &pixel.b}) {
            *component = static_cast<std::uint8_t>(std::min(*component * kOpaque / pixel.a, kOpaque));
        }
    }
}

std::optional<std::string> Bitmap::toPng() const {
    if (empty()) return std::nullopt;
    // SDL has no stream that grows, so this one has room for pixels that do not compress at all.
    constexpr std::size_t kRoomForHeaders = 1024;
    std::string png(pixels_.size() * (sizeof(Pixel) + 2) + kRoomForHeaders, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_,
                                                                  0, pitch(), SDL_PIXELFORMAT_RGBA32));
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return std::nullopt;
    return png.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace host
