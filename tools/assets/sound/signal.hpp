#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assets::sound {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;
/// One channel, or left and right, of equal length. The end joins the start: what rings past it wraps round.
using Sound = std::vector<Samples>;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}
inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
/// Pitches are in semitones, with middle C at 60.
inline double toHertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}
inline Sound silentStereo(std::size_t frames) {
    return Sound(2, Samples(frames));
}

/// Adds `source` to `target` from frame `at` on.
void mixInto(Samples& target, const Samples& source, std::size_t at, double gain);
/// The same for a stereo target; `pan` runs from -1, left, to 1.
void mixInto(Sound& target, const Sound& source, std::size_t at, double gain, double pan = 0);
void amplify(Sound& sound, double gain);
/// Brings both ends to silence with straight ramps.
void fadeEnds(Samples& samples, double inSeconds, double outSeconds);

/// Runs a stateful `process` over the samples, warmed up on their end so that its output still joins up.
template <typename Process>
void processRound(Samples& samples, double memorySeconds, Process process) {
    const std::size_t warmUp = std::min(samples.size(), toFrames(memorySeconds));
    for (std::size_t i = samples.size() - warmUp; i < samples.size(); ++i) process(samples[i]);
    for (float& sample : samples) sample = static_cast<float>(process(sample));
}

/// White noise between -1 and 1, the same on every machine.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ * 0x1p-31 - 1;
    }

private:
    std::uint32_t state_ = 0x9E3779B9;
};

enum class Wave { sine, triangle, square, thinPulse, saw };

/// The jumps of the saw and the pulses are rounded off over two samples, which keeps high notes from aliasing.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}

    /// `modulation`, in radians, shifts the phase of a sine; the other waves ignore it.
    double next(double hertz, double modulation = 0);

private:
    Wave wave_;
    double phase_;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    static constexpr double kFlat = 0.7071;

    struct Taps {
        double low, band, high;
    };

    explicit Filter(double hertz, double resonance = kFlat) : damping_(1 / resonance) { tune(hertz); }

    void tune(double hertz);
    /// The band tap has a gain of 1 at the centre, whatever the resonance.
    Taps next(double input) {
        const double high = (input - (damping_ + slope_) * band_ - low_) * scale_;
        const double band = slope_ * high + band_;
        const double low = slope_ * band + low_;
        band_ = slope_ * high + band;
        low_ = slope_ * band + low;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double slope_ = 0, scale_ = 0, band_ = 0, low_ = 0;
};

}  // namespace assets::sound
