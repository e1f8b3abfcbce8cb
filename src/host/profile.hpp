#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/device.hpp"

namespace host {

/// What the run time reports itself to be.
enum class Profile { android, ios, desktop, simulator };

inline constexpr std::array kProfiles{Profile::android, Profile::ios, Profile::desktop, Profile::simulator};

std::string_view nameOf(Profile profile);

/// The language and the country come from the environment's locale.
engine::SystemInfo systemInfo(Profile profile, std::string appVersion);

}  // namespace host
