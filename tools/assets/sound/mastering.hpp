#pragma once

#include "assets/sound/signal.hpp"

namespace assets::sound {

/// Scales a sound to a loudness in decibels below full scale, close to LUFS: weighted like the ear, pauses aside.
void setLoudness(Sound& sound, double decibels);
/// Takes out offset and rumble, sets the loudness, and holds the peaks low enough to survive encoding.
void master(Sound& sound, double decibels);

}  // namespace assets::sound
