#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace race {

/// The centre line of a circuit on the mini-map, one position for each track point, with the top left of its extent
/// at `corner`. `angle` is the heading at the start, `fator` the turn at each point and `speed` its length.
std::vector<engine::Vec2> traceCircuit(double angle, std::span<const double> fator, std::span<const double> speed,
                                       engine::Vec2 corner);

}  // namespace race
