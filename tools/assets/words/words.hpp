#pragma once

#include "assets/output.hpp"

namespace assets {

/// The word games' bank for each language, and the sparkle of a found word.
void makeWords(const Output& output);

}  // namespace assets
