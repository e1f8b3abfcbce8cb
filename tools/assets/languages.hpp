#pragma once

#include "assets/output.hpp"

namespace assets {

/// One file of texts for each language, by scene and key.
void makeLanguages(const Output& output);

}  // namespace assets
