#pragma once

#include <string_view>

// What the game ships with and its service checks against, so that the two never disagree.
namespace common {

/// Models of car, each made in as many versions. Both count from 1 in files and on the wire.
inline constexpr int kCarCount = 35;
inline constexpr int kVersionCount = 4;

/// The circuits in the order that they open, each naming its leaderboard; under the resources folder.
inline constexpr std::string_view kCircuitList = "data/json/circuit/circuit2.json";

}  // namespace common
