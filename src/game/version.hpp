#pragma once

#include <string>
#include <string_view>

#include "engine/device.hpp"

namespace game {

/// The version that the game shows and stores. It is empty off the device.
std::string gameVersionOn(const engine::SystemInfo& system);

enum class VersionStep { same, upgrade, downgrade };

/// Texts that do not both read as numbers count as the same. A downgrade is one that shows both in the decimal
/// numbers and piece by piece: from 1.9 to 1.10 is none.
VersionStep compareVersions(std::string_view stored, std::string_view app);

}  // namespace game
