/*
 * Appends polygons, strokes and quads to a draw list as indexed triangles, with soft edges made
 * from extra vertices whose alpha is 0. `use` must come first: it opens a batch or carries on the
 * last one, and the shape calls add to whichever batch is at the back. Each shape takes a mark,
 * pushes its vertices and indices, and ends in `closeShape`, which brings the batch's counts up to
 * date and records the piece. Offsets at corners come from `mitre`, which both `fill` and `stroke`
 * use.
 */
#include "engine/paint/tessellator.hpp"

#include <cmath>

namespace engine {
namespace {

// A sharp corner's point reaches at most this many times as far out as its sides.
constexpr double kMitreLimit = 2;

// Rounds by counting half steps: std::lround would be a library call for every channel of every vertex.
std::uint8_t toByte(double component) {
    // Half a channel, 0.5, is 255 half steps and becomes 128. Negative values and NaN fail the
    // comparison and give 0.
    const int halfSteps = component > 0 ? static_cast<int>(std::min(component, 1.0) * 255 * 2) : 0;
    return static_cast<std::uint8_t>((halfSteps + 1) / 2);
}

using Bytes = decltype(Vertex::color);

Bytes toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Vertex toVertex(Vec2 position, Bytes color, Vec2 uv) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), color, static_cast<float>(uv.x),
            static_cast<float>(uv.y)};
}

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// The unit step to the left of the way from one corner to another; none when they coincide.
Vec2 leftOf(const Corner& from, const Corner& to) {
    const Vec2 way = to.position - from.position;
    const double length = std::sqrt(dot(way, way));
    return length > 0 ? Vec2{way.y, -way.x} * (1 / length) : Vec2{};
}

// The step that moves a corner so that both of its sides move one pixel to their left.
Vec2 mitre(std::span<const Corner> corners, std::size_t index, Path path) {
    const std::size_t last = corners.size() - 1;
    const bool wraps = path == Path::closed;
    // At the end of an open path the neighbour is the corner itself, so that side adds nothing and
    // the band ends square.
    const Vec2 before = leftOf(corners[index > 0 ? index - 1 : (wraps ? last : 0)], corners[index]);
    const Vec2 after = leftOf(corners[index], corners[index < last ? index + 1 : (wraps ? 0 : last)]);
    // At a right angle the dot product is 0 and the corner moves 1.41 pixels. As the path folds
    // back the divisor would near 0, so it stops at 0.5, which holds the reach to 2.
    return (before + after) * (1 / std::max(1 + dot(before, after), 2 / (kMitreLimit * kMitreLimit)));
}

// The sum is positive for clockwise corners because y runs downwards. A mirrored transform
// reverses the outline's turn, so `fill` has to ask before it can tell out from in.
bool isClockwise(std::span<const Corner> corners) {
    double doubleArea = 0;
    Vec2 previous = corners.back().position;
    for (const Corner& corner : corners) {
        doubleArea += previous.x * corner.position.y - corner.position.x * previous.y;
        previous = corner.position;
    }
    return doubleArea > 0;
}

}  // namespace

void Tessellator::use(const Texture* texture, Blend blend, const Box& clip) {
    auto& batches = list_.batches;
    // Nothing was drawn into this batch, so no piece refers to it. Dropping it lets the one before
    // it be carried on if its settings match.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    if (!batches.empty()) {
        const Batch& open = batches.back();
        if (open.texture == texture && open.blend == blend && open.clip == clip) return;
    }
    const Mark start = mark();
    batches.push_back(
        {.texture = texture, .blend = blend, .clip = clip, .firstVertex = start.vertex, .firstIndex = start.index});
}

void Tessellator::quad(const Transform& toPixels, const Box& box, const Box& uv, Color color) {
    const Mark start = mark();
    const Bytes bytes = toBytes(color);
    list_.vertices.push_back(toVertex(toPixels.apply(Vec2{box.left, box.top}), bytes, {uv.left, uv.top}));
    list_.vertices.push_back(toVertex(toPixels.apply(Vec2{box.right, box.top}), bytes, {uv.right, uv.top}));
    list_.vertices.push_back(toVertex(toPixels.apply(Vec2{box.right, box.bottom}), bytes, {uv.right, uv.bottom}));
    list_.vertices.push_back(toVertex(toPixels.apply(Vec2{box.left, box.bottom}), bytes, {uv.left, uv.bottom}));
    // The count still leaves out the four vertices just pushed, since `closeShape` updates it, so
    // this is the index of the first of them.
    const int first = list_.batches.back().vertexCount;
    addQuad(first, first + 1, first + 2, first + 3);
    closeShape(start);
}

void Tessellator::fill(std::span<const Corner> corners, Edge edge, double thickness) {
    const int count = static_cast<int>(corners.size());
    if (count < 3) return;
    const Mark start = mark();
    const int first = list_.batches.back().vertexCount;
    if (edge == Edge::hard) {
        for (const Corner& corner : corners) addVertex(corner, {}, 1);
        addFan(first, count, 1);
    } else {
        const double coverage = std::min(thickness, 1.0);
        // A smooth box 0.4 pixels thin moves each side in by 0.2, so opposite sides meet in the
        // middle without crossing. From one pixel up, the inset is half a pixel.
        const double inset = edge == Edge::smooth ? coverage / 2 : 0;
        const double outwards = isClockwise(corners) ? 1 : -1;
        for (int i = 0; i < count; ++i) {
            const Vec2 out = mitre(corners, i, Path::closed) * outwards;
            addVertex(corners[i], out * -inset, coverage);
            addVertex(corners[i], out * (1 - inset), 0);
            const int here = first + 2 * i;
            const int next = first + 2 * ((i + 1) % count);
            addQuad(here, here + 1, next + 1, next);
        }
        // Solid and faded vertices alternate, so a stride of 2 fans over the solid ones alone.
        addFan(first, count, 2);
    }
    closeShape(start);
}

void Tessellator::stroke(std::span<const Corner> corners, Path path, double width) {
    const int count = static_cast<int>(corners.size());
    if (count < 2) return;
    // Each corner becomes four vertices across the band: fringe, core, core, fringe.
    constexpr int kAcross = 4;
    const double coverage = std::min(width, 1.0);
    // At a width of 4, full colour reaches 1.5 pixels to either side and fades out at 2.5. At 0.5
    // the core has no width, and half the alpha stands in for the missing breadth.
    const double core = (width - coverage) / 2;
    const Mark start = mark();
    const int first = list_.batches.back().vertexCount;
    for (int i = 0; i < count; ++i) {
        const Vec2 left = mitre(corners, i, path);
        addVertex(corners[i], left * (core + 1), 0);
        addVertex(corners[i], left * core, coverage);
        addVertex(corners[i], left * -core, coverage);
        addVertex(corners[i], left * -(core + 1), 0);
    }
    const int pieces = path == Path::closed ? count : count - 1;
    for (int i = 0; i < pieces; ++i) {
        const int here = first + kAcross * i;
        const int next = first + kAcross * ((i + 1) % count);
        for (int lane = 0; lane < kAcross - 1; ++lane) {
            addQuad(here + lane, here + lane + 1, next + lane + 1, next + lane);
        }
    }
    closeShape(start);
}

void Tessellator::addVertex(const Corner& corner, Vec2 offset, double coverage) {
    const Bytes color = toBytes(corner.color.withAlpha(corner.color.a * coverage));
    list_.vertices.push_back(toVertex(corner.position + offset, color, corner.uv));
}

// All the triangles share the first corner, which covers the polygon properly if it is convex.
// Four corners give (0, 1, 2) and (0, 2, 3).
void Tessellator::addFan(int first, int count, int stride) {
    for (int i = 2; i < count; ++i) {
        for (const int corner : {0, i - 1, i}) list_.indices.push_back(first + corner * stride);
    }
}

void Tessellator::addQuad(int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) list_.indices.push_back(index);
}

Tessellator::Mark Tessellator::mark() const {
    return {static_cast<int>(list_.vertices.size()), static_cast<int>(list_.indices.size())};
}

// Each shape must end here before the next begins, which takes its first index from the batch's
// vertex count.
void Tessellator::closeShape(Mark start) {
    Batch& batch = list_.batches.back();
    const Mark end = mark();
    batch.vertexCount = end.vertex - batch.firstVertex;
    batch.indexCount = end.index - batch.firstIndex;
    list_.pieces.push_back({static_cast<int>(list_.batches.size()) - 1, start.vertex, end.vertex - start.vertex,
                            start.index, end.index - start.index});
}

}  // namespace engine
