#pragma once

#include <optional>
#include <vector>

#include "assets/sound/signal.hpp"

namespace assets::sound {

/// A tone or a band of noise that starts, may glide, and dies away. Drums and effects are piles of these.
struct Burst {
    std::optional<Wave> wave;  ///< None for noise.
    double hertz = 0;
    double seconds = 0;
    double gain = 1;
    double at = 0;           ///< Seconds after the start of the pile.
    double toHertz = 0;      ///< Where it glides to, quickly at first; 0 to stay.
    double glide = 0.3;      ///< The glide's time constant, as a share of the length.
    double hold = 0;         ///< The share of the length spent at full level.
    double resonance = 0.8;  ///< How narrow the band of noise is.
    int echoes = 0;          ///< Fainter copies at random pitches, for drops and debris,
    double scatter = 0;      ///< spread over this many seconds.
};

constexpr std::nullopt_t kNoise = std::nullopt;

using Pile = std::vector<Burst>;

/// Mono; it ends when its last burst does.
Samples strike(const Pile& pile);

}  // namespace assets::sound
