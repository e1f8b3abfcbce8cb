/*
 * Turns draw lists into SDL calls on one renderer. A whole pass clears the target and draws the
 * batches in their order; a pass within boxes repaints those alone, from black or from a copied
 * back picture, with the remaining pieces over it. Both start with begin, and nothing is drawn if
 * that fails. Both end by taking off the clip that triangles leaves set.
 */
#include "host/video/submitter.hpp"

#include "engine/paint/changes.hpp"
#include "host/video/atlas.hpp"

namespace host {
namespace {

SDL_Rect toRect(const engine::Box& box) {
    // The casts drop fractions: a box from 2.7 to 5.2 gives left 2 and width 2. Boxes on whole
    // pixels come through exactly.
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

Uint8 toByte(double component) {
    // Cuts off rather than rounds, so 0.5 gives 127. The component must lie within 0 and 1 to fit
    // the byte.
    return static_cast<Uint8>(component * 255);
}

}  // namespace

bool fitPicture(SDL_Renderer& renderer, OwnedTexture& picture, engine::Size pixels) {
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (picture) SDL_QueryTexture(picture.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
    if (picture && pictureWidth == width && pictureHeight == height) return true;
    // A new texture does not hold the old one's pixels, so the caller has to draw it afresh. On
    // failure the picture is left null.
    picture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    // A copy of the whole pixels of the picture, at the same size, gives them as they are.
    if (picture) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return picture != nullptr;
}

bool Submitter::begin(Target target) {
    SDL_Renderer* renderer = &renderer_;
    // SDL gives the window back the clip and viewport that it had when a texture was chosen: they are set anew.
    if (SDL_SetRenderTarget(renderer, target.texture) != 0) return false;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return true;
}

bool Submitter::whole(Target target, const engine::DrawList& list, engine::Color ground) {
    if (!begin(target)) return false;
    SDL_Renderer* renderer = &renderer_;
    SDL_SetRenderDrawColor(renderer, toByte(ground.r), toByte(ground.g), toByte(ground.b), toByte(ground.a));
    SDL_RenderClear(renderer);
    for (const engine::Batch& batch : list.batches)
        triangles(list, batch, batch.firstIndex, batch.indexCount, batch.clip);
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

bool Submitter::within(Target target, const engine::DrawList& list, std::span<const engine::Box> boxes,
                       engine::Size surface, const BackPicture& back, std::size_t end) {
    if (!begin(target)) return false;
    const std::vector<engine::Piece>& pieces = list.pieces;
    end = std::min(end, pieces.size());
    piecePixels_.clear();
    // Kept in step with the pieces, index for index, and worked out once for all the boxes.
    for (const engine::Piece& piece : pieces) piecePixels_.push_back(engine::pixelsOf(list, piece, surface));
    SDL_Renderer* renderer = &renderer_;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_Texture* backTexture = back.pieces > 0 ? back.picture : nullptr;
    if (backTexture) SDL_SetTextureBlendMode(backTexture, SDL_BLENDMODE_NONE);
    for (const engine::Box& box : boxes) {
        const SDL_Rect area = toRect(box);
        SDL_RenderSetClipRect(renderer, &area);
        if (backTexture) {
            // The same area serves as source and destination, which is right only while the
            // picture is as large as the target.
            SDL_RenderCopy(renderer, backTexture, &area, &area);
        } else {
            SDL_RenderFillRect(renderer, &area);
        }
        // The pieces before this start are in the copied picture already; blending them again
        // would change smooth edges.
        for (std::size_t k = backTexture ? back.pieces : 0; k < end;) {
            if (!piecePixels_[k].overlaps(box)) {
                ++k;
                continue;
            }
            const engine::Piece& run = pieces[k];
            int indexCount = run.indexCount;
            // If pieces 4, 5 and 7 of one batch reach into the box and 6 does not, 4 and 5 go in
            // one call and 7 in another. This needs neighbouring pieces of a batch to have their
            // indices back to back.
            for (++k; k < end && pieces[k].batch == run.batch && piecePixels_[k].overlaps(box); ++k) {
                indexCount += pieces[k].indexCount;
            }
            const engine::Batch& batch = list.batches[run.batch];
            // A triangle may reach out of the box, and must not be blended a second time onto
            // pixels outside it.
            triangles(list, batch, run.firstIndex, indexCount, batch.clip.intersected(box));
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

bool Submitter::copy(Target target, Target picture) {
    if (!picture.texture || !begin(target)) return false;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    return SDL_RenderCopy(&renderer_, picture.texture, nullptr, nullptr) == 0;
}

void Submitter::triangles(const engine::DrawList& list, const engine::Batch& batch, int firstIndex, int indexCount,
                          const engine::Box& clip) {
    if (indexCount == 0) return;
    SDL_Renderer* renderer = &renderer_;
    SDL_Texture* texture = static_cast<const Atlas*>(batch.texture)->texture();
    SDL_SetTextureBlendMode(texture, batch.blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect area = toRect(clip);
    SDL_RenderSetClipRect(renderer, &area);
    // The vertex pointers start at the batch's first vertex, so the indices count from there and
    // not from the start of the list.
    const engine::Vertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(engine::Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, batch.vertexCount, &list.indices[firstIndex], indexCount,
                          sizeof(int));
}

}  // namespace host
