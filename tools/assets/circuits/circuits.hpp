#pragma once

#include "assets/output.hpp"

namespace assets {

/// Every circuit's track file, and the game's and the editor's lists of them.
void makeTracks(const Output& output);

/// Every circuit's thumbnail, and the drawing that the editor traces it over.
void makeMaps(const Output& output);

}  // namespace assets
