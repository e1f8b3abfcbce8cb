/*
 * Reads pixels back from a render target, either all of them for a picture or a single one to make
 * the caller wait.
 */
#include "host/video/readBack.hpp"

namespace host {

Bitmap readPixels(SDL_Renderer& renderer, Target target, engine::Size pixels) {
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The empty bitmap is ruled out first, since `at(0, 0)` needs a pixel to point to.
    if (bitmap.empty() || SDL_SetRenderTarget(&renderer, target.texture) != 0 ||
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, 0), bitmap.pitch()) != 0) {
        return {};
    }
    return bitmap;
}

void waitForPixels(SDL_Renderer& renderer, Target target) {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    if (SDL_SetRenderTarget(&renderer, target.texture) != 0) return;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace host
