#pragma once

#include "assets/sound/signal.hpp"

// Both effects take stereo, and carry their tails round from the end to the start.
namespace assets::sound {

/// Adds duller and duller repeats that bounce between the sides; the first has the level `amount`.
void addEcho(Sound& sound, double seconds, double amount);
/// Adds a hall; an `amount` of 1 makes it about as loud as the sound itself.
void addReverb(Sound& sound, double amount);

}  // namespace assets::sound
