/*
 * Measures how loud a sound seems, scales it to a target, and holds its peaks under a ceiling. The
 * measure filters each channel, gathers its power in short blocks, and averages the blocks that
 * are loud enough to count. Mastering filters out the lowest frequencies first, then sets the
 * loudness, and limits last, because the scaling can push peaks over the ceiling. The sound is
 * changed in place and must have at least one frame, with channels of equal length.
 */
#include "assets/sound/mastering.hpp"

namespace assets::sound {
namespace {

constexpr double kBlockSeconds = 0.1;
constexpr double kPauseShare = 0.03;  // of the mean power: quieter blocks do not count
constexpr double kWeightingLowCutHertz = 50;
constexpr double kPresenceHertz = 1500;
constexpr double kPresenceBoost = 0.58;  // 4 dB

constexpr double kRumbleHertz = 28;
// MP3 moves peaks by a decibel or so, and what is decoded must stay below -1.
constexpr double kCeilingDecibels = -2.8;
// Both times are for a climb from silence to full gain, so a dip to one half recovers in half the
// time, here 60 ms.
constexpr double kLimiterAttackSeconds = 0.004;
constexpr double kLimiterReleaseSeconds = 0.12;

std::vector<double> blockPowers(const Sound& sound) {
    // A sound shorter than a block is measured as a single block of its own length.
    const std::size_t block = std::min(toFrames(kBlockSeconds), sound.front().size());
    // The division rounds down, so a remainder at the end that does not fill a block is left out
    // of the measure.
    std::vector<double> powers(sound.front().size() / block);
    for (const Samples& channel : sound) {
        Filter lowCut(kWeightingLowCutHertz), presence(kPresenceHertz);
        for (std::size_t i = 0; i < powers.size() * block; ++i) {
            const double audible = lowCut.next(channel[i]).high;
            const Filter::Taps taps = presence.next(audible);
            const double weighted = audible + kPresenceBoost * (taps.high + taps.band / 2);
            // The channels add up in the same block, so the same signal on two channels counts as
            // twice the power of one.
            powers[i / block] += weighted * weighted / static_cast<double>(block);
        }
    }
    return powers;
}

// At least one value must reach the floor, or this divides zero by zero. `setLoudness` keeps to
// that: its first floor is 0, which no power is below, and its second is a small share of the
// mean, which the loudest block always reaches.
double meanAbove(const std::vector<double>& values, double floor) {
    double sum = 0, count = 0;
    for (const double value : values) {
        if (value < floor) continue;
        sum += value;
        ++count;
    }
    return sum / count;
}

/// Lets the gain climb back by no more than full scale in `seconds`, in the direction of the iterators.
template <typename Iterator>
void slowRecovery(Iterator first, Iterator last, double seconds) {
    const auto step = static_cast<float>(1 / (seconds * kSampleRate));
    float gain = 1;
    // The sound is a loop, so the second lap starts with the gain that the first ended on, and a
    // recovery that is under way at one end carries on at the other.
    for (int lap = 0; lap < 2; ++lap) {
        for (Iterator at = first; at != last; ++at) *at = gain = std::min(*at, gain + step);
    }
}

// Works out one gain per frame for both sides, so that a peak on one side does not shift the
// stereo image.
void limit(Sound& sound) {
    const auto ceiling = static_cast<float>(fromDecibels(kCeilingDecibels));
    Samples gains(sound.front().size());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        // This is 1 for a frame under the ceiling and exactly enough for one above it: with the
        // ceiling near 0.72, a peak of 1.44 gets 0.5.
        gains[i] = ceiling / std::max({ceiling, std::abs(sound.front()[i]), std::abs(sound.back()[i])});
    }
    // Running backwards makes the gain come down ahead of a peak instead of at it. Both passes can
    // lower a gain but not raise it, so no frame ends above the ceiling.
    slowRecovery(gains.rbegin(), gains.rend(), kLimiterAttackSeconds);
    slowRecovery(gains.begin(), gains.end(), kLimiterReleaseSeconds);
    for (Samples& channel : sound) {
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
    }
}

}  // namespace

void setLoudness(Sound& sound, double decibels) {
    const std::vector<double> powers = blockPowers(sound);
    // Finds the plain mean first, and then the mean without the pauses. For blocks of 1, 1 and
    // 0.01 the first is 0.67 and the floor 0.02, so the quiet block drops out and the result is 1.
    const double power = meanAbove(powers, kPauseShare * meanAbove(powers, 0));
    // Power is a square, so its root is compared with the target amplitude. Silence has no power
    // and is left as it is.
    if (power > 0) amplify(sound, fromDecibels(decibels) / std::sqrt(power));
}

void master(Sound& sound, double decibels) {
    for (Samples& channel : sound) {
        // Each channel gets a filter of its own, as the filter carries its state from one sample
        // to the next.
        Filter rumble(kRumbleHertz);
        processRound(channel, 1, [&](double sample) { return rumble.next(sample).high; });
    }
    setLoudness(sound, decibels);
    limit(sound);
}

}  // namespace assets::sound
