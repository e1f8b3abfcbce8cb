#pragma once

#include "assets/sound/score.hpp"

namespace assets::sound {

/// Plays and mixes a score as one stereo loop, not yet mastered.
Sound perform(const Score& score);

}  // namespace assets::sound
