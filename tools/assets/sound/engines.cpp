/*
 * Synthesises an engine by laying down one short firing after another, then saturating, adding gas
 * noise and muffling. The running engine holds its rate so that the result can loop; the passing
 * car varies the rate and then shapes loudness and brightness by distance.
 */
#include "assets/sound/engines.hpp"

#include <array>

#include "assets/sound/burst.hpp"

namespace assets::sound {
namespace {

// No two cylinders fire alike: their pattern repeats below the firing rate, and is heard as the growl.
constexpr std::array kCylinders = {1.0, 0.62, 0.9, 0.78, 0.96, 0.56};
constexpr double kFiringHertz = 75;
constexpr double kLoopSeconds = 2.4;  // a whole number of rounds of the cylinders
constexpr double kTimingJitter = 0.012, kStrengthJitter = 0.12;
constexpr double kDrive = 2.2;
constexpr double kMufflerHertz = 2200;

/// One firing: the exhaust's resonances, and a puff of gas.
const Pile kFiring = {
    {Wave::sine, 80, 0.03, 0.3},   {Wave::sine, 155, 0.03, 0.45}, {Wave::sine, 305, 0.025, 0.5},
    {Wave::sine, 460, 0.025, 0.5}, {Wave::sine, 680, 0.02, 0.45}, {Wave::sine, 1130, 0.014, 0.3},
};
constexpr double kPuffHertz = 900, kPuffGain = 1.2;

/// `revs` gives the firing rate at each time, as a multiple of the usual.
template <typename Revs>
Samples run(double seconds, Revs revs) {
    const Samples firing = strike(kFiring);
    Samples samples(toFrames(seconds));
    Noise noise;
    double time = 0;
    // Stops half a firing early, so that rounding in the summed time cannot let in one more firing
    // at the very end.
    for (std::size_t count = 0; time < seconds - 0.5 / kFiringHertz; ++count) {
        // Delays a firing but leaves time alone, so the jitter never builds up.
        const double late = kTimingJitter * (1 + noise.next()) / kFiringHertz;
        const double strength = kCylinders[count % kCylinders.size()] * (1 + kStrengthJitter * noise.next());
        mixInto(samples, firing, toFrames(time + late), strength);
        time += 1 / (kFiringHertz * revs(time));
    }
    for (float& sample : samples) sample = static_cast<float>(std::tanh(kDrive * sample));

    Samples puffs = samples;
    // Positive samples become their square times noise, negative ones nothing, so the hiss comes
    // in puffs with the firings.
    for (float& sample : puffs) sample *= static_cast<float>(std::max(0.0F, sample) * noise.next());
    Filter puff(kPuffHertz), muffler(kMufflerHertz);
    processRound(puffs, 0.1, [&](double sample) { return puff.next(sample).band; });
    mixInto(samples, puffs, 0, kPuffGain);
    processRound(samples, 0.1, [&](double sample) { return muffler.next(sample).low; });
    return samples;
}

}  // namespace

Samples runningEngine() {
    return run(kLoopSeconds, [](double) { return 1.0; });
}

Samples passingCar() {
    constexpr double kSeconds = 1.6, kAlongsideSeconds = 0.3, kWidthSeconds = 0.22;
    constexpr double kRevs = 1.7, kDoppler = 0.24;
    constexpr double kWindHertz = 700, kWindGain = 2, kNearCutoffHertz = 2600, kFarCutoffHertz = 350;
    const auto along = [](double time) { return (time - kAlongsideSeconds) / kWidthSeconds; };

    // Revs fall from about 2.06 at the start through 1.7 alongside to 1.29.
    Samples samples = run(kSeconds, [&](double time) { return kRevs * (1 - kDoppler * std::tanh(along(time))); });
    Noise noise;
    Filter wind(kWindHertz), air(kNearCutoffHertz);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Is 1 alongside, 0.59 at the start and 0.17 at the end. The wind is scaled by it twice,
        // so it fades faster than the engine.
        const double nearness = 1 / std::hypot(1.0, along(toSeconds(i)));
        air.tune(std::lerp(kFarCutoffHertz, kNearCutoffHertz, nearness));
        const double heard = samples[i] + kWindGain * nearness * wind.next(noise.next()).band;
        samples[i] = static_cast<float>(nearness * air.next(heard).low);
    }
    fadeEnds(samples, 0.02, kSeconds / 2);
    return samples;
}

}  // namespace assets::sound
