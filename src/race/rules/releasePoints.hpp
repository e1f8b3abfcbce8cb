#pragma once

#include <cstddef>
#include <vector>

#include "race/rules/road.hpp"

namespace race {

/// The track points at which one kind of prop comes into view, taken in turn.
class ReleasePoints {
public:
    enum class AtEnd { stay, startOver };

    ReleasePoints(std::vector<int> points, AtEnd atEnd) : points_(std::move(points)), atEnd_(atEnd) {}

    /// Whether the current point is coming into view. Points that went by unused are skipped first: waiting for one
    /// of them would hold back all the rest.
    bool due(const Road& road);
    void advance();

    /// The current point's place in the list, from 1.
    int number() const { return static_cast<int>(current_) + 1; }

private:
    std::vector<int> points_;
    AtEnd atEnd_;
    std::size_t current_ = 0;
    int lap_ = 0;
    bool ranOut_ = false;  // In this lap.
};

}  // namespace race
