#pragma once

#include "assets/sound/signal.hpp"

// Both are pitched low and kept dark, because the race plays them two to three times as fast.
namespace assets::sound {

/// An engine at steady revs, as a loop.
Samples runningEngine();
/// Another car that is alongside at once, and drops in pitch as it falls behind.
Samples passingCar();

}  // namespace assets::sound
