#include "race/rules/road.hpp"

#include <algorithm>
#include <cmath>

#include "core/functions/angles.hpp"
#include "engine/config.hpp"

namespace race {

Road::Road(Track track, const RoadTuning& tuning) : track_(std::move(track)), tuning_(tuning) {
    for (int number = 1; number <= tuning.segments; ++number) {
        rows_.push_back({.centre = {.y = tuning.posInitY() - tuning.height * number}});
        cosines_.push_back(core::Cos(number - 1));
    }
    layRows();
}

bool Road::advance(double playerSpeed) {
    speed_ = std::max(0.0, tuning_.advance * playerSpeed);
    count_ += speed_;
    if (count_ <= track_.length) return false;
    count_ = 0;
    ++laps_;
    return true;
}

void Road::layRows() {
    double bend = 0;
    for (int i = 0; i < tuning_.segments; ++i) {
        Row& row = rows_[i];
        row.point = static_cast<int>(i + 1 + count_);
        const TrackPoint& point = track_.points[row.point];
        bend += point.direction;
        row.centre.x = engine::kCentre.x - cosines_[i] * bend + bend;
        row.frame = point.color + row.point / tuning_.stripeLength % 2;
    }
    cx_ = cosines_.back() * bend + bend;
}

engine::Vec2 Road::row(int number) const {
    return rows_[std::clamp(number, 1, tuning_.segments) - 1].centre;
}

int Road::rowAt(double y) const {
    const double rowsDown = std::ceil(y / (tuning_.posInitY() / tuning_.segments));
    return std::clamp(tuning_.segments + 1 - static_cast<int>(rowsDown), 1, tuning_.segments);
}

}  // namespace race
