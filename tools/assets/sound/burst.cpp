/*
 * Renders a pile of bursts into one run of samples. Each burst is synthesised on its own, then
 * mixed in at its start time, which lengthens the result when needed, so a pile need not be sorted
 * by time. One noise source serves the whole pile.
 */
#include "assets/sound/burst.hpp"

namespace assets::sound {
namespace {

constexpr double kAttackSeconds = 0.001;
constexpr double kToneCutoffHertz = 7000;
constexpr double kEchoOctaves = 0.7;

Samples render(const Burst& burst, double transpose, Noise& noise) {
    Samples samples(toFrames(burst.seconds));
    Oscillator oscillator(burst.wave.value_or(Wave::sine));
    Filter band(burst.hertz, burst.resonance), softener(kToneCutoffHertz);
    const double endHertz = burst.toHertz > 0 ? burst.toHertz : burst.hertz;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i), progress = time / burst.seconds;
        // Starts at hertz and nears endHertz: with a glide of 0.3, 37 % of the gap is left after
        // 0.3 of the length.
        const double hertz = transpose * std::lerp(endHertz, burst.hertz, std::exp(-progress / burst.glide));
        // Full until the hold is over, then down to 0 at the end, cubed below. A hold of 1 would
        // divide by zero.
        const double left = std::min(1.0, (1 - progress) / (1 - burst.hold));
        const double level = std::min(1.0, time / kAttackSeconds) * left * left * left;
        if (!burst.wave) band.tune(hertz);
        const double value = burst.wave ? softener.next(oscillator.next(hertz)).low : band.next(noise.next()).band;
        samples[i] = static_cast<float>(level * value);
    }
    return samples;
}

void add(Samples& target, const Samples& source, double at, double gain) {
    target.resize(std::max(target.size(), toFrames(at) + source.size()));
    mixInto(target, source, toFrames(at), gain);
}

}  // namespace

Samples strike(const Pile& pile) {
    Samples samples;
    Noise noise;
    for (const Burst& burst : pile) {
        add(samples, render(burst, 1, noise), burst.at, burst.gain);
        for (int echo = 0; echo < burst.echoes; ++echo) {
            // Each echo falls at random within its own slot: of 12, echo 3 comes 0.25 to 0.33 of
            // the way through the scatter, at 0.75 to 0.67 of the gain.
            const double late = (echo + std::abs(noise.next())) / burst.echoes;
            const double transpose = std::exp2(kEchoOctaves * noise.next());
            add(samples, render(burst, transpose, noise), burst.at + late * burst.scatter, burst.gain * (1 - late));
        }
    }
    return samples;
}

}  // namespace assets::sound
