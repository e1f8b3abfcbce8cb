#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

/// A texture of the host's, which alone knows what is inside.
class Texture {
public:
    virtual ~Texture() = default;
};

enum class Blend { normal, additive };

struct Vertex {
    float x = 0;  ///< In pixels.
    float y = 0;
    std::array<std::uint8_t, 4> color{};  ///< Red, green, blue and alpha; it multiplies the texture.
    float u = 0;
    float v = 0;
};

/// Triangles that one draw call can take. Its indices count from its own first vertex.
struct Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::normal;
    Box clip;  ///< In pixels.
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

/// The triangles of one shape, glyph or particle, which lie together within one batch.
struct Piece {
    int batch = 0;
    int firstVertex = 0;  ///< Counting from the start of the list, like `firstIndex`.
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

/// One frame as triangles, back to front. It keeps its memory from frame to frame.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// In drawing order, so that two frames can be compared piece by piece.
    std::vector<Piece> pieces;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        pieces.clear();
    }
};

}  // namespace engine
