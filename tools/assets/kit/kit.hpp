#pragma once

#include "assets/output.hpp"

namespace assets {

/// The pictures of the reusable modules, and the samples that show them at work.
void makeKit(const Output& output);

}  // namespace assets
