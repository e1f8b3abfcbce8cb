/*
 * Gets a frame's whole drawing from a canvas without lasting change to it: the old pixels are set
 * aside, the frame is drawn and read back, and the old pixels are copied in again.
 */
#include "host/video/wholeReference.hpp"

#include "host/video/readBack.hpp"

namespace host {
namespace {

/// The canvas's pixels, in a texture of their own.
OwnedTexture keep(SDL_Renderer& renderer, Submitter& submitter, Target canvas, engine::Size pixels) {
    OwnedTexture kept;
    if (!fitPicture(renderer, kept, pixels)) return {};
    if (canvas.texture) return submitter.copy(Target{kept.get()}, canvas) ? std::move(kept) : OwnedTexture();
    // Without a texture there is nothing to copy from, so the pixels go through memory and are
    // uploaded to the kept texture.
    const Bitmap bitmap = readPixels(renderer, canvas, pixels);
    if (bitmap.empty() || SDL_UpdateTexture(kept.get(), nullptr, &bitmap.at(0, 0), bitmap.pitch()) != 0) return {};
    return kept;
}

}  // namespace

Bitmap drawnWholeOn(SDL_Renderer& renderer, Submitter& submitter, Target canvas, const engine::DrawList& list,
                    engine::Size pixels) {
    const OwnedTexture kept = keep(renderer, submitter, canvas, pixels);
    if (!kept || !submitter.whole(canvas, list, engine::kBlack)) return {};
    Bitmap whole = readPixels(renderer, canvas, pixels);
    if (!submitter.copy(canvas, Target{kept.get()})) return {};
    return whole;
}

}  // namespace host
