/*
 * Keeps a pair of sprites for each strip and shows those whose strip is at a track point divisible
 * by the spacing. As the points move down the strips, an object is handed from pair to pair and
 * grows on its way to the viewer. The track must have been made with a roadside, because `show`
 * reads `track.item`.
 */
#include "prototypes/roadsideView.hpp"

#include "prototypes/rules/cell.hpp"

namespace prototypes {
namespace {

/// Track points from one pair to the next.
constexpr int kSpacing = 45;
/// How much the scale grows from the farthest strip to the viewer.
constexpr double kGrowth = 3;
constexpr double kGapFromKerb = 32;

// The first cell has no area, so a side that gets it looks empty.
constexpr std::array<engine::Box, kRoadsideFrames> kFrames{
    cell(0, 0, 0, 0),       cell(0, 0, 46, 112),   cell(128, 0, 74, 74),   cell(240, 0, 60, 60),
    cell(0, 108, 28, 70),   cell(200, 64, 40, 30), cell(124, 176, 62, 34), cell(186, 178, 50, 26),
    cell(240, 150, 38, 50), cell(0, 220, 50, 30),  cell(50, 220, 50, 30),  cell(44, 52, 68, 48),
    cell(200, 0, 44, 66),   cell(46, 0, 78, 56),   cell(124, 74, 64, 35),  cell(30, 112, 68, 58),
    cell(98, 112, 60, 40),  cell(0, 176, 62, 40),  cell(200, 176, 60, 40), cell(0, 252, 50, 46),
    cell(50, 252, 46, 46),  cell(240, 98, 34, 54),
};

}  // namespace

RoadsideView::RoadsideView(engine::Runtime& runtime, int segments) : Group(runtime) {
    const auto sheet = std::make_shared<engine::Sheet>(
        engine::Sheet{.picture = "data/graphic/road/sprites.png", .frames = {kFrames.begin(), kFrames.end()}});
    for (int nearness = 0; nearness < segments; ++nearness) {
        // With 90 segments the scale is 1 at the horizon, 2.5 at nearness 45 and almost 4 at 89.
        const engine::Placement placement{.anchorY = 1, .scale = 1 + kGrowth * nearness / segments};
        pairs_.push_back({addSprite(sheet, placement), addSprite(sheet, placement)});
    }
}

void RoadsideView::show(const Road& road) {
    const int segments = static_cast<int>(pairs_.size());
    for (int nearness = 0; nearness < segments; ++nearness) {
        const auto& [left, right] = pairs_[nearness];
        const Strip& strip = road.strip(segments - nearness);
        // 90 strips cover 90 points in a row, so two pairs are visible at a time.
        left->visible = right->visible = strip.point % kSpacing == 0;
        if (!left->visible) continue;

        const Roadside frames = road.track.item[strip.point];
        // The frames come before the places below, which depend on the width of the new picture.
        left->setFrame(frames.left);
        right->setFrame(frames.right);
        // With 90 segments the gap is 32 at the horizon and 94 at nearness 60.
        const double gap = kGapFromKerb + (1 + kGrowth / segments) * nearness;
        left->moveTo({strip.left() - left->width() / 2 - gap, strip.top});
        right->moveTo({strip.right() + right->width() / 2 + gap, strip.top});
    }
}

}  // namespace prototypes
