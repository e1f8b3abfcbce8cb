#pragma once

#include <string_view>
#include <vector>

#include "assets/sound/signal.hpp"

namespace assets::sound {

struct Effect {
    std::string_view file;
    double decibels;  ///< The loudness that it is mastered to.
    Samples samples;
    bool drones = false;  ///< A loop with no silence in it, which may begin anywhere.
};

std::vector<Effect> effects();

}  // namespace assets::sound
