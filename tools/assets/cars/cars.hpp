#pragma once

#include "assets/output.hpp"

namespace assets {

/// The table of how each car drives.
void makeCarTable(const Output& output);

/// Every model's picture in its four versions.
void makeCars(const Output& output);

}  // namespace assets
