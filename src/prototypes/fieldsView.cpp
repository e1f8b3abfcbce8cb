/*
 * Stretches a fixed set of rectangles over alternate stripes of the road, hiding those out of
 * range.
 */
#include "prototypes/fieldsView.hpp"

#include <algorithm>

#include "engine/config.hpp"

namespace prototypes {
namespace {

constexpr int kPeriod = 2 * kStripeLength;

}  // namespace

FieldsView::FieldsView(engine::Runtime& runtime, int segments, engine::Color color)
    : Group(runtime), segments_(segments) {
    for (int covered = 0; covered < segments + kPeriod; covered += kPeriod) {
        bands_.push_back(addRect({engine::kContentWidth, 0}, {.anchorX = 0, .anchorY = 0}, color));
    }
}

void FieldsView::show(const Road& road) {
    // Zero or less when a band began before strip 1. If stripes were 3 long and strip 1 lay at
    // point 4, this would be -3: that band ends at -1 and is hidden, and the next covers strips 3
    // to 5.
    int firstStrip = 1 - road.strip(1).point % kPeriod;
    for (const auto& band : bands_) {
        const int nearest = std::max(1, firstStrip);
        const int farthest = std::min(segments_, firstStrip + kStripeLength - 1);
        firstStrip += kPeriod;
        band->visible = nearest <= farthest;
        if (!band->visible) continue;
        band->y = road.strip(farthest).top;
        band->size.height = road.strip(nearest).top + road.strip(nearest).height - band->y;
    }
}

}  // namespace prototypes
