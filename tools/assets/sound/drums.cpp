/*
 * Builds a drum kit from piles of short tones and noise, each rendered by strike, scaled, and
 * stored under its letter with its pan. The kit shapes only the kick and the snares; hats, cymbal
 * and toms are the same in all kits.
 */
#include "assets/sound/drums.hpp"

#include "assets/sound/burst.hpp"

namespace assets::sound {
namespace {

using enum Wave;

Pile kick(Kit kit) {
    // Positional values follow Burst's fields: wave, hertz, seconds, gain, then at, toHertz and
    // glide.
    const Burst beater{kNoise, 2800, 0.02, 0.6};
    switch (kit) {
        case Kit::rock:
            // The glide is a share of the length, so the drop from 190 to 58 Hz has a time
            // constant of 0.08 * 0.22 s, about 18 ms.
            return {{.wave = sine, .hertz = 190, .seconds = 0.22, .toHertz = 58, .glide = 0.08, .hold = 0.15}, beater};
        case Kit::club:
            return {{.wave = sine, .hertz = 280, .seconds = 0.28, .toHertz = 50, .glide = 0.07, .hold = 0.25}, beater};
        case Kit::chip:
            return {{.wave = triangle,
                     .hertz = 330,
                     .seconds = 0.15,
                     .gain = 1.2,
                     .toHertz = 55,
                     .glide = 0.14,
                     .hold = 0.3}};
        case Kit::light: return {{.wave = sine, .hertz = 160, .seconds = 0.18, .toHertz = 64, .glide = 0.1}, beater};
    }
    // Not reached by the four kits above; an empty pile has no samples.
    return {};
}

Pile snare(Kit kit) {
    switch (kit) {
        case Kit::rock:
            return {{sine, 260, 0.16, 0.6, 0, 185, 0.1},
                    {sine, 335, 0.09, 0.25},
                    {kNoise, 2000, 0.26, 1.2},
                    {kNoise, 5500, 0.2, 0.5}};
        // A clap is several hands that do not quite meet.
        case Kit::club:
            return {{kNoise, 1300, 0.025, 1.5},
                    {kNoise, 1500, 0.025, 1.5, 0.01},
                    {kNoise, 1700, 0.24, 1.6, 0.02},
                    {sine, 210, 0.08, 0.3}};
        case Kit::chip: return {{kNoise, 3600, 0.16, 1.2}, {square, 320, 0.07, 0.3, 0, 150}};
        case Kit::light: return {{kNoise, 3200, 0.15, 1}, {sine, 410, 0.06, 0.45}, {sine, 225, 0.1, 0.4}};
    }
    return {};
}

Pile cymbal(double hertz, double seconds, double gain) {
    // A wide band of noise, and a narrow one below it that rings: 7000 Hz gets a partner at 5040
    // Hz.
    return {{.hertz = hertz, .seconds = seconds, .gain = gain, .resonance = 1.8},
            {.hertz = hertz * 0.72, .seconds = seconds * 0.8, .gain = gain * 0.7, .resonance = 14}};
}

Pile tom(double hertz) {
    // Falls to its pitch from 1.6 times as high, as 160 to 100 Hz.
    return {{sine, hertz * 1.6, 0.3, 0.7, 0, hertz, 0.15}, {kNoise, 1500, 0.04, 0.5}};
}

Drum drum(const Pile& pile, double pan = 0, double gain = 1) {
    Sound sound{strike(pile)};
    amplify(sound, gain);
    return {std::move(sound), pan};
}

}  // namespace

std::map<char, Drum> setUp(Kit kit) {
    return {
        {'k', drum(kick(kit))},
        {'s', drum(snare(kit))},
        {'g', drum(snare(kit), 0, 0.35)},
        {'t', drum(cymbal(9500, 0.07, 0.45), 0.3)},
        {'u', drum(cymbal(10000, 0.05, 0.25), 0.3)},
        {'o', drum(cymbal(9000, 0.26, 0.38), 0.3)},
        {'c', drum(cymbal(7000, 1.9, 0.45), -0.35)},
        {'h', drum(tom(190), -0.5)},
        {'m', drum(tom(140))},
        {'l', drum(tom(100), 0.5)},
    };
}

}  // namespace assets::sound
