#pragma once

#include <string>

namespace core {

/// A race time: one tick for every frame. Lower is better.
using Ticks = int;

inline constexpr Ticks kTicksPerSecond = 60;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;

/// Only a lap below this can be a circuit's record. A new save draws its records from here up.
inline constexpr Ticks kRecordBound = 10'000;

/// Minutes, seconds and ticks: 10000 reads "02:46:40".
std::string raceTimeText(Ticks time);

}  // namespace core
