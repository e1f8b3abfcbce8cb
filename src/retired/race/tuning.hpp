#pragma once

#include "race/rules/race.hpp"

namespace retired {

/// Revs are counted in bars of the dashboard.
inline constexpr int kRevBars = 31;
inline constexpr int kEngineNotes = 8;

/// The retired race's rules: a finer road that bends less, twice the throttle, two cans, and crashes that all stop
/// the car.
race::Tuning raceTuning();

}  // namespace retired
