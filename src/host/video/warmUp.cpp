#include "host/video/warmUp.hpp"

#include <array>

namespace host {

// After a few draw calls Mesa lays vertices out another way, and for that its software renderer compiles a new shader;
// a part, a copy of the window and the picture at the back take shaders of their own. The last frame, with empty draw
// calls after it, meets each of them through the presenter. A part after a frame drawn whole may be drawn whole again,
// and only the next in part; then one makes a picture of all the frame's pieces, and two more are drawn from it.
void warmUp(Presenter& presenter, const engine::DrawList& last, engine::Size pixels, const engine::Texture* white) {
    constexpr int kDrawCalls = 8;
    constexpr int kPartsBeforePicture = 2;
    constexpr int kPartsFromPicture = 2;
    engine::DrawList list = last;
    for (int call = 1; call <= kDrawCalls; ++call) {
        const int firstVertex = static_cast<int>(list.vertices.size());
        const int firstIndex = static_cast<int>(list.indices.size());
        list.vertices.resize(firstVertex + 3);
        list.indices.insert(list.indices.end(), {0, 1, 2});
        // Each has a clip of its own, or SDL would join the calls into one.
        const engine::Box clip{0, 0, static_cast<double>(call), static_cast<double>(call)};
        list.batches.push_back({.texture = white,
                                .clip = clip,
                                .firstVertex = firstVertex,
                                .vertexCount = 3,
                                .firstIndex = firstIndex,
                                .indexCount = 3});
        list.pieces.push_back({static_cast<int>(list.batches.size()) - 1, firstVertex, 3, firstIndex, 3});
    }
    const std::array<engine::Box, 1> corner{engine::Box{0, 0, 1, 1}};
    const std::size_t all = list.pieces.size();
    presenter.draw({list, pixels, {}, all});
    for (int parts = 0; parts < kPartsBeforePicture; ++parts) presenter.draw({list, pixels, corner, all});
    presenter.draw({list, pixels, corner, all, /*steady=*/true});
    for (int parts = 0; parts < kPartsFromPicture; ++parts) presenter.draw({list, pixels, corner, all});
    presenter.forget();
}

}  // namespace host
