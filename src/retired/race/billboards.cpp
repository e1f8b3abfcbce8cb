/*
 * Places picture boards on both sides of the road. Pictures are drawn once for the whole track,
 * while a small pool of board pairs is moved each frame to the points in view.
 */
#include "retired/race/billboards.hpp"

#include "core/functions/angles.hpp"
#include "engine/runtime.hpp"

namespace retired {
namespace {

constexpr int kSpacing = 80;  // In track points.
constexpr engine::Size kSize{128, 128};
constexpr double kScale = 1.2;
constexpr std::array kOffsets{-230.0, 230.0};  // From the road's middle.

}  // namespace

Billboards::Billboards(engine::Runtime& runtime, const race::Road& road, std::span<const std::string> img)
    : Group(runtime), lastRows_(road.rows().begin(), road.rows().end()) {
    // Every 80th point gets its own two pictures, so a place looks the same on each lap: 1000
    // points make 13 pairs.
    for (std::size_t point = 0; point < road.track().points.size(); point += kSpacing) {
        pictures_.push_back({runtime.random.pick(img), runtime.random.pick(img)});
    }
    // Rounds up: 300 segments give 4 board pairs.
    for (int row = 0; row < road.tuning().segments; row += kSpacing) {
        pairs_.push_back({addRect(kSize, {.scale = kScale}), addRect(kSize, {.scale = kScale})});
    }
    show(road);
}

void Billboards::show(const race::Road& road) {
    // Hides all boards first, so that a pair whose point has left the view does not linger.
    for (const auto& board : children()) board->visible = false;

    const auto rows = road.rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].point % kSpacing != 0) continue;
        const std::size_t number = rows[row].point / kSpacing;
        for (std::size_t side = 0; side < kOffsets.size(); ++side) {
            engine::Rect& board = *pairs_[number % pairs_.size()][side];
            const std::string& picture = pictures_[number][side];
            if (board.picture() != picture) board.setPicture(picture);
            board.moveTo(rows[row].centre + engine::Vec2{kOffsets[side], 0});
            board.rotation = headingAt(row);
            board.visible = true;
        }
    }
    // Stored only after the loop, since headingAt reads the earlier rows. It indexes them by the
    // current row, so the number of rows must not grow between calls.
    lastRows_.assign(rows.begin(), rows.end());
}

// Row 0 has no row before it to take a direction from, so its boards stay unturned.
double Billboards::headingAt(std::size_t row) const {
    return row == 0 ? 0 : core::CalcAngle(lastRows_[row - 1].centre, lastRows_[row].centre) + 90;
}

}  // namespace retired
