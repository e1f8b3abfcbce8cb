#include "race/rules/releasePoints.hpp"

#include <utility>

namespace race {

bool ReleasePoints::due(const Road& road) {
    if (points_.empty()) return false;
    if (std::exchange(lap_, road.laps()) != road.laps()) ranOut_ = false;
    while (!ranOut_ && road.isPast(points_[current_])) advance();
    return road.reaches(points_[current_]);
}

void ReleasePoints::advance() {
    if (current_ + 1 < points_.size()) {
        ++current_;
        return;
    }
    ranOut_ = true;
    if (atEnd_ == AtEnd::startOver) current_ = 0;
}

}  // namespace race
