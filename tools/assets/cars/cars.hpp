#pragma once

#include "assets/output.hpp"

namespace assets {

/// The table of how each car drives.
void makeCarTable(const Output& output);

}  // namespace assets
