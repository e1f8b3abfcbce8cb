#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/paint/drawList.hpp"

namespace engine {

/// How much of a frame had to be drawn anew.
enum class Redrawn { nothing, part, whole };

/// The whole pixels that a piece can touch: the box of its vertices, widened by a pixel all round, within its batch's
/// clip and the surface. Empty when it touches none.
Box pixelsOf(const DrawList& list, const Piece& piece, Size surface);

/// Whether two pieces draw the very same triangles in the same way.
bool samePiece(const DrawList& list, const Piece& piece, const DrawList& otherList, const Piece& other);

/// Where a frame's draw list can give other pixels than the last one's: nowhere, in a few boxes of whole pixels, or
/// on so much of the surface that it is cheaper to draw it whole.
class Changes {
public:
    /// Pairs off the pieces of the two lists that are the same, in their order, and gathers the pixels of the rest.
    /// The textures must show what they showed before. It allocates nothing once it has found a few boxes.
    void find(const DrawList& before, const DrawList& after, Size surface);
    /// Keeps what `find` found of the first piece that changed.
    void setWhole();

    bool none() const { return !whole_ && boxes_.empty(); }
    bool whole() const { return whole_; }
    /// They do not overlap.
    std::span<const Box> boxes() const { return boxes_; }
    /// How many pieces both lists begin with that are the same: until there, the frame is drawn as before.
    std::size_t firstChanged() const { return firstChanged_; }

private:
    void add(const Box& box);
    void absorb(Box box);
    void mergeCheapestPair();

    double surfaceArea_ = 0;
    bool whole_ = false;
    std::vector<Box> boxes_;
    std::size_t firstChanged_ = 0;
    std::vector<std::uint64_t> oldPrints_;
    std::vector<std::uint64_t> newPrints_;
};

}  // namespace engine
