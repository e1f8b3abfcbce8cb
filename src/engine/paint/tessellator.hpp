#pragma once

#include <span>
#include <utility>

#include "engine/color.hpp"
#include "engine/paint/textures.hpp"

namespace engine {

/// A corner of a polygon, in pixels.
struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// How a polygon meets what lies around it.
enum class Edge {
    hard,     ///< Each pixel is in or out, so neighbours join without a seam.
    smooth,   ///< Fades over one pixel, half of it inside.
    fringed,  ///< Solid up to the edge, then fades: smooth, and still no seam between neighbours.
};

enum class Path { open, closed };

/// Cuts polygons and strokes into triangles, and gathers those into as few batches as their order allows.
class Tessellator {
public:
    const DrawList& list() const { return list_; }
    void clear() { list_.clear(); }
    /// Trades the list for another, whose memory the next one then reuses.
    void swapList(DrawList& other) { std::swap(list_, other); }

    /// Sets how the next shapes are drawn.
    void use(const Texture* texture, Blend blend, const Box& clip);

    /// The commonest shape, by a short cut: a box of one colour with hard edges.
    void quad(const Transform& toPixels, const Box& box, const Box& uv, Color color);
    /// A convex polygon. `thickness` is its least width: what is thinner than a pixel is drawn fainter instead.
    void fill(std::span<const Corner> corners, Edge edge, double thickness);
    /// A band of `width` pixels along the corners, with mitred joins.
    void stroke(std::span<const Corner> corners, Path path, double width);

private:
    void addVertex(const Corner& corner, Vec2 offset, double coverage);
    void addFan(int first, int count, int stride);
    void addQuad(int a, int b, int c, int d);
    /// How far the list has come, in vertices and indices.
    struct Mark {
        int vertex = 0;
        int index = 0;
    };

    Mark mark() const;
    /// Ends the shape that began at `start`.
    void closeShape(Mark start);

    DrawList list_;
};

}  // namespace engine
