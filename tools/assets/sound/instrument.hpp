#pragma once

#include "assets/sound/signal.hpp"

namespace assets::sound {

/// Times in seconds. The level falls towards `sustain` by a factor of e every `decay`.
struct Envelope {
    double attack = 0.004, decay = 0.3, sustain = 0.7, release = 0.05;
};

/// A low-pass filter that each note throws open by `sweepOctaves`, and that then settles.
struct Tone {
    double cutoffHertz = 6000, sweepOctaves = 0, sweepSeconds = 0.1, resonance = Filter::kFlat;
};

/// Phase modulation of a sine, which dies away: whole ratios give keys and reeds, the others bells.
struct Modulation {
    double ratio = 1, depth = 0, decaySeconds = 1;
};

struct Instrument {
    Wave wave = Wave::saw;
    int voices = 1;  ///< Several are spread from left to right, and by `detuneCents` either way.
    double detuneCents = 0;
    Envelope envelope;
    Tone tone;
    Modulation modulation;
    double sub = 0;  ///< Level of a plain sine on the note itself, for weight.
    double drive = 0;
    double vibratoCents = 0;
};

/// One note in stereo, held for `seconds` and then released.
Sound play(const Instrument& instrument, int pitch, double seconds);

}  // namespace assets::sound
