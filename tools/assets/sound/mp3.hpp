#pragma once

#include <filesystem>

#include "assets/sound/signal.hpp"

namespace assets::sound {

/// `compression` runs from 0, the best sound, towards 1, the smallest file. The file decodes to exactly as many
/// frames as went in, so a loop stays a loop.
void writeMp3(const std::filesystem::path& path, const Sound& sound, double compression);

}  // namespace assets::sound
