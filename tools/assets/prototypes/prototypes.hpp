#pragma once

#include "assets/output.hpp"

// The pictures of the two road scenes that are seen from behind the car.
namespace assets {

/// The mountain and the two clouds.
void makeSkyline(const Output& output);
/// The sheet of what stands beside the road.
void makeRoadside(const Output& output);
/// The two sheets of cars.
void makeRearViews(const Output& output);

}  // namespace assets
