/*
 * Draws the road with sprites made once, which show then moves and gives new frames. Sprites and
 * rows are paired in order, so a later road must not have more rows than the first.
 */
#include "race/view/roadView.hpp"

#include <algorithm>

namespace race {
namespace {

constexpr int kRoadFrames = 8;

}  // namespace

RoadView::RoadView(engine::Runtime& runtime, const Road& road, const RoadLook& look) : Group(runtime) {
    const auto sheet = engine::Sheet::grid(runtime, look.sheet, look.frame, kRoadFrames);
    while (center_.size() < road.rows().size()) center_.push_back(addSprite(sheet));
    // The first row, the nearest, then takes the sprite that was added last.
    if (look.nearestOnTop) std::ranges::reverse(center_);
    show(road);
}

void RoadView::show(const Road& road) {
    auto sprite = center_.begin();
    for (const Row& row : road.rows()) {
        (*sprite)->moveTo(row.centre);
        (*sprite++)->setFrame(row.frame);
    }
}

}  // namespace race
