#include "race/view/miniMap.hpp"

#include <algorithm>

#include "core/functions/angles.hpp"
#include "race/rules/circuitTrace.hpp"

namespace race {
namespace {

constexpr double kMarkerScale = 0.2;
constexpr std::size_t kPointsAhead = 5;  // The marker's nose points at the track this far on.

}  // namespace

MiniMap::MiniMap(engine::Runtime& runtime, const core::TrackFile& track, std::string thumbnail, std::string car,
                 engine::Vec2 corner)
    : Group(runtime), point_(traceCircuit(track.angle, track.fator, track.speed, corner)) {
    addImage(std::move(thumbnail), {.anchorX = 0, .anchorY = 0, .scale = 0.9, .alpha = 0.8})->moveTo(corner);
    marker_ = addImage(std::move(car), {.scale = kMarkerScale});

    // A quarter of the marker is about the margin that a thumbnail leaves around its line.
    const engine::Vec2 margin = engine::Vec2{marker_->width(), marker_->height()} * (kMarkerScale / 4);
    for (engine::Vec2& point : point_) point = point + margin;
    show(0);
}

void MiniMap::show(double count) {
    const std::size_t here = std::min(static_cast<std::size_t>(count), point_.size() - 1);
    const std::size_t ahead = here + kPointsAhead < point_.size() ? here + kPointsAhead : 0;
    marker_->moveTo(point_[here]);
    marker_->rotation = core::CalcAngle(point_[here], point_[ahead]) + 90;
}

}  // namespace race
