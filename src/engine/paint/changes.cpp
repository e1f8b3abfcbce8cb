#include "engine/paint/changes.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

// A smooth edge fades out over one pixel beyond its vertices; this also covers a pixel that rounding may add.
constexpr double kSpillPixels = 1;
// Beyond this many boxes, the two that lie closest become one: each box is another pass over the draw list.
constexpr std::size_t kMostBoxes = 6;
// Drawing a part takes a copy of the whole picture to the window as well, so beyond this share it costs more than
// drawing everything.
constexpr double kLargestPartShare = 0.6;
// How far ahead a piece's match is looked for: a removed or added object is a run of pieces, and text one to a glyph.
constexpr std::size_t kLookAhead = 48;

static_assert(sizeof(Vertex) == 5 * sizeof(float), "vertices are compared byte by byte, so they hold no padding");

double area(const Box& box) {
    return box.width() * box.height();
}

bool isEmpty(const Box& box) {
    return !(box.width() > 0) || !(box.height() > 0);  // So that a box of no number has no area either.
}

// A number that two pieces share when they are the same, and seldom otherwise. It is never 0.
std::uint64_t fingerprint(const DrawList& list, const Piece& piece) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t print = 0xcbf29ce484222325;
    const auto mix = [&](std::uint64_t word) { print = (print ^ word) * kPrime; };
    const Batch& batch = list.batches[piece.batch];
    mix(reinterpret_cast<std::uintptr_t>(batch.texture));
    mix(static_cast<std::uint64_t>(batch.blend));
    for (const double side : {batch.clip.left, batch.clip.top, batch.clip.right, batch.clip.bottom}) {
        mix(std::bit_cast<std::uint64_t>(side));
    }
    std::array<std::uint32_t, sizeof(Vertex) / sizeof(std::uint32_t)> words{};
    for (int i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
        std::memcpy(words.data(), &list.vertices[i], sizeof(Vertex));
        for (const std::uint32_t word : words) mix(word);
    }
    const int shift = piece.firstVertex - batch.firstVertex;
    for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) mix(list.indices[i] - shift);
    return print == 0 ? 1 : print;
}

}  // namespace

Box pixelsOf(const DrawList& list, const Piece& piece, Size surface) {
    const Box within = list.batches[piece.batch].clip.intersected({0, 0, surface.width, surface.height});
    constexpr float kFar = std::numeric_limits<float>::max();
    float left = kFar;
    float top = kFar;
    float right = -kFar;
    float bottom = -kFar;
    for (int i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
        const Vertex& vertex = list.vertices[i];
        // There is no telling what a triangle through such a point covers.
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) return isEmpty(within) ? Box{} : within;
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    const Box box = within.intersected({std::floor(left) - kSpillPixels, std::floor(top) - kSpillPixels,
                                        std::ceil(right) + kSpillPixels, std::ceil(bottom) + kSpillPixels});
    return isEmpty(box) ? Box{} : box;
}

bool samePiece(const DrawList& list, const Piece& piece, const DrawList& otherList, const Piece& other) {
    if (piece.vertexCount != other.vertexCount || piece.indexCount != other.indexCount) return false;
    const Batch& batch = list.batches[piece.batch];
    const Batch& otherBatch = otherList.batches[other.batch];
    if (batch.texture != otherBatch.texture || batch.blend != otherBatch.blend || batch.clip != otherBatch.clip) {
        return false;
    }
    if (std::memcmp(&list.vertices[piece.firstVertex], &otherList.vertices[other.firstVertex],
                    sizeof(Vertex) * piece.vertexCount) != 0) {
        return false;
    }
    // Indices count from the batch's first vertex, which may lie elsewhere in the other list.
    const int shift = piece.firstVertex - batch.firstVertex;
    const int otherShift = other.firstVertex - otherBatch.firstVertex;
    for (int i = 0; i < piece.indexCount; ++i) {
        if (list.indices[piece.firstIndex + i] - shift != otherList.indices[other.firstIndex + i] - otherShift) {
            return false;
        }
    }
    return true;
}

void Changes::find(const DrawList& before, const DrawList& after, Size surface) {
    surfaceArea_ = surface.width * surface.height;
    whole_ = false;
    boxes_.clear();
    firstChanged_ = std::min(before.pieces.size(), after.pieces.size());
    const std::vector<Piece>& old = before.pieces;
    const std::vector<Piece>& now = after.pieces;
    const auto same = [&](std::size_t i, std::size_t j) { return samePiece(before, old[i], after, now[j]); };
    // Looking ahead compares fingerprints, which are worked out once a piece and only when needed.
    oldPrints_.assign(old.size(), 0);
    newPrints_.assign(now.size(), 0);
    const auto printOf = [](const DrawList& list, std::vector<std::uint64_t>& prints, std::size_t k) {
        if (prints[k] == 0) prints[k] = fingerprint(list, list.pieces[k]);
        return prints[k];
    };
    const auto alike = [&](std::size_t i, std::size_t j) {
        return printOf(before, oldPrints_, i) == printOf(after, newPrints_, j) && same(i, j);
    };
    // How many pieces on each side come before the nearest pair that match. None match: the piece itself changed.
    const auto unmatched = [&](std::size_t i, std::size_t j) -> std::pair<std::size_t, std::size_t> {
        for (std::size_t ahead = 1; ahead <= kLookAhead; ++ahead) {
            if (i + ahead < old.size() && alike(i + ahead, j)) return {ahead, 0};
            if (j + ahead < now.size() && alike(i, j + ahead)) return {0, ahead};
        }
        return {1, 1};
    };
    const auto large = [&](const DrawList& list, const Piece& piece) {
        return area(pixelsOf(list, piece, surface)) > kLargestPartShare * surfaceArea_;
    };
    // Adds the pixels of a run of pieces, and says whether it is time to give up.
    const auto gather = [&](const DrawList& list, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && !whole_; ++k) add(pixelsOf(list, list.pieces[k], surface));
        return whole_;
    };

    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old.size() && j < now.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        firstChanged_ = std::min(firstChanged_, i);
        // However they pair off, one of the two changed: when both cover most of the surface, that settles it.
        if (large(before, old[i]) && large(after, now[j])) return setWhole();
        const auto [removed, added] = unmatched(i, j);
        if (gather(before, i, i + removed) || gather(after, j, j + added)) return;
        i += removed;
        j += added;
    }
    if (!gather(before, i, old.size())) gather(after, j, now.size());
}

void Changes::setWhole() {
    whole_ = true;
    boxes_.clear();
}

void Changes::add(const Box& box) {
    if (isEmpty(box)) return;
    for (const Box& kept : boxes_) {
        if (kept.intersected(box) == box) return;
    }
    absorb(box);
    if (boxes_.size() > kMostBoxes) mergeCheapestPair();

    double total = 0;
    for (const Box& kept : boxes_) total += area(kept);
    if (total > kLargestPartShare * surfaceArea_) setWhole();
}

// Overlapping boxes become one, so that no pixel is drawn twice.
void Changes::absorb(Box box) {
    for (std::size_t k = 0; k < boxes_.size();) {
        if (boxes_[k].overlaps(box)) {
            box = box.united(boxes_[k]);
            boxes_[k] = boxes_.back();
            boxes_.pop_back();
            k = 0;
        } else {
            ++k;
        }
    }
    boxes_.push_back(box);
}

void Changes::mergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    double leastGrowth = std::numeric_limits<double>::infinity();
    for (std::size_t a = 0; a < boxes_.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
            const double growth = area(boxes_[a].united(boxes_[b])) - area(boxes_[a]) - area(boxes_[b]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                first = a;
                second = b;
            }
        }
    }
    const Box merged = boxes_[first].united(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    absorb(merged);
}

}  // namespace engine
