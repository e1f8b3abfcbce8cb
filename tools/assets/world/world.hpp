#pragma once

#include "assets/output.hpp"

namespace assets {

/// The road, what lies on it, and the weather above it.
void makeRoad(const Output& output);
/// The roadside props, and the table of each circuit's ground, props, weather and music.
void makeScenery(const Output& output);

}  // namespace assets
