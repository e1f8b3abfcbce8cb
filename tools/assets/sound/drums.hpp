#pragma once

#include <map>

#include "assets/sound/signal.hpp"

namespace assets::sound {

enum class Kit { rock, club, chip, light };

struct Drum {
    Sound sound;
    double pan = 0;
};

/// The drums by the letters that stand for them in a beat: k kick, s snare, g ghost note, t closed hi-hat,
/// u the same but softer, o open hi-hat, c cymbal, and h, m, l the high, middle and low toms.
std::map<char, Drum> setUp(Kit kit);

}  // namespace assets::sound
