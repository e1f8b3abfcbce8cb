#pragma once

#include <vector>

#include "assets/sound/notation.hpp"
#include "assets/sound/score.hpp"

namespace assets::sound {

struct Hit {
    int step;
    char drum;
};

/// A score written out in full: what each player does, from the first step to the last.
struct Arrangement {
    int steps = 0;
    std::vector<Note> lead, solo, harmony, comping, arpeggio, bass;
    std::vector<Hit> hits;
};

Arrangement arrange(const Score& score);

}  // namespace assets::sound
