#pragma once

#include <array>
#include <span>

#include "race/rules/driving.hpp"

namespace race {

inline constexpr std::size_t kOpponents = 8;
inline constexpr std::size_t kRivalSlot = 3;  ///< Counted from 0.

/// Draws the opponents' cars, no two alike and none like the player's. They come from the models of the circuit's
/// level and the level below; `categories` has one entry for each model.
///
/// The draw always ends: when those models run out, any model will do, and the rival may have a double in the traffic.
std::array<CarRef, kOpponents> drawLineUp(std::span<const double> categories, int level, CarRef player,
                                          engine::Random& random);

}  // namespace race
