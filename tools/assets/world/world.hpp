#pragma once

#include "assets/output.hpp"

namespace assets {

/// The road, what lies on it, and the weather above it.
void makeRoad(const Output& output);

}  // namespace assets
