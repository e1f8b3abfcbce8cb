/*
 * Generates waves, tunes filters, and mixes, scales and fades buffers of samples. An Oscillator
 * moves its phase on by one sample per call, then shapes it, through saw() or pulse() for the
 * waves that jump. Mixing treats the target as a ring, so a sound placed near the end carries on
 * at the start.
 */
#include "assets/sound/signal.hpp"

namespace assets::sound {
namespace {

constexpr double kHighestCutoffHertz = 18000;

double saw(double phase, double step) {
    double value = 2 * phase - 1;
    // Both corrections grow to 1 at the wrap, so the two sides meet at 0 instead of jumping from 1
    // to -1. With a step of 0.01, a phase of 0.0025 gives -0.995 + 0.5625 = -0.4325.
    if (phase < step) value += (1 - phase / step) * (1 - phase / step);
    if (1 - phase < step) value -= (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return value;
}

// The difference of two saws has no offset, however narrow the pulse.
double pulse(double phase, double step, double width) {
    const double shifted = phase + width;
    return saw(shifted < 1 ? shifted : shifted - 1, step) - saw(phase, step);
}

}  // namespace

void mixInto(Samples& target, const Samples& source, std::size_t at, double gain) {
    // The target must not be empty. A source longer than the target laps over itself.
    at %= target.size();
    for (const float sample : source) {
        target[at] += static_cast<float>(gain * sample);
        if (++at == target.size()) at = 0;
    }
}

void mixInto(Sound& target, const Sound& source, std::size_t at, double gain, double pan) {
    // The squares of the two gains add up to 2, so the power stays level as `pan` moves; 0 leaves
    // both at 1.
    mixInto(target.front(), source.front(), at, gain * std::sqrt(1 - pan));
    mixInto(target.back(), source.back(), at, gain * std::sqrt(1 + pan));
}

void amplify(Sound& sound, double gain) {
    for (Samples& channel : sound) {
        for (float& sample : channel) sample *= static_cast<float>(gain);
    }
}

void fadeEnds(Samples& samples, double inSeconds, double outSeconds) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double in = toSeconds(i) / inSeconds;
        const double out = toSeconds(samples.size() - 1 - i) / outSeconds;
        samples[i] *= static_cast<float>(std::min({in, out, 1.0}));
    }
}

double Oscillator::next(double hertz, double modulation) {
    const double step = hertz / kSampleRate;
    phase_ += step;
    // One subtraction is enough while `hertz` stays below the sample rate.
    if (phase_ >= 1) phase_ -= 1;
    switch (wave_) {
        case Wave::sine: return std::sin(kTau * phase_ + modulation);
        case Wave::triangle: return 1 - 4 * std::abs(phase_ - 0.5);
        case Wave::square: return pulse(phase_, step, 0.5);
        case Wave::thinPulse: return pulse(phase_, step, 0.25);
        case Wave::saw: return saw(phase_, step);
    }
    return 0;
}

void Filter::tune(double hertz) {
    // The tangent shoots up towards half the sample rate, hence the cap.
    slope_ = std::tan(std::numbers::pi * std::min(hertz, kHighestCutoffHertz) / kSampleRate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

}  // namespace assets::sound
