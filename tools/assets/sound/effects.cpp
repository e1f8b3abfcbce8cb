/*
 * Composes the sound effects as piles of bursts, strikes them into samples, and lists them with
 * file name and loudness; two engine sounds come from engines.hpp instead. As mastering sets the
 * final loudness, the gains in a pile matter only against each other, except in the two crashes,
 * where the level going into overdriven also decides how much they distort.
 */
#include "assets/sound/effects.hpp"

#include "assets/sound/burst.hpp"
#include "assets/sound/engines.hpp"

namespace assets::sound {
namespace {

using enum Wave;

constexpr double kUsual = -15;
constexpr double kFrequent = -18;  // heard so often that it must not nag
constexpr double kImpact = -13;
constexpr double kEngine = -9;  // the race turns it down to 15 %

/// Bell-like notes one after another, of which the last rings on.
Pile chime(const std::vector<int>& pitches, double gapSeconds, double ringSeconds, Pile pile = {}) {
    // A note before the last sounds for three gaps, so it overlaps the next ones. With gaps of
    // 0.06 s, four notes start at 0, 0.06, 0.12 and 0.18 s. The given pile plays from time 0 along
    // with them.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double hertz = toHertz(pitches[i]), at = gapSeconds * static_cast<double>(i);
        const double seconds = i + 1 == pitches.size() ? ringSeconds : 3 * gapSeconds;
        pile.insert(pile.end(), {{sine, hertz, seconds, 1, at},
                                 {sine, 2 * hertz, seconds * 0.7, 0.35, at},
                                 {sine, 3 * hertz, seconds * 0.4, 0.2, at}});
    }
    return pile;
}

Pile signalTone(const std::vector<int>& pitches, double seconds, double hold) {
    Pile pile;
    // All pitches start together, so several make a chord. The quieter square adds the overtones
    // that a sine lacks.
    for (const int pitch : pitches) {
        pile.push_back({.wave = sine, .hertz = toHertz(pitch), .seconds = seconds, .hold = hold});
        pile.push_back({.wave = square, .hertz = toHertz(pitch), .seconds = seconds, .gain = 0.3, .hold = hold});
    }
    return pile;
}

Samples overdriven(Samples samples, float drive) {
    // Keeps samples within 1 either way: at a drive of 2, 0.1 becomes about 0.2 but 1 only 0.96.
    for (float& sample : samples) sample = std::tanh(drive * sample);
    return samples;
}

Samples padded(Samples samples, double seconds) {
    // Fills up with silence, but would cut samples longer than this.
    samples.resize(toFrames(seconds));
    return samples;
}

const Pile kButton = {
    {sine, 520, 0.12, 1, 0, 880, 0.15}, {triangle, 1760, 0.06, 0.3, 0.015}, {kNoise, 3500, 0.012, 0.6}};
const Pile kSwipe = {{triangle, 1250, 0.07, 1, 0, 1000}, {sine, 500, 0.06, 0.5}, {kNoise, 1800, 0.12, 0.7, 0, 5000}};
const Pile kTill = {
    {kNoise, 2400, 0.05, 2},
    {sine, 190, 0.09, 0.8},
    {.wave = sine, .hertz = 5200, .seconds = 0.09, .gain = 0.25, .at = 0.1, .echoes = 12, .scatter = 0.45},
};
// Each saw is paired with a square about a semitone higher, and the two beat harshly: 208 - 196 =
// 12 times a second.
const Pile kRefusal = {
    {.wave = saw, .hertz = 196, .seconds = 0.13, .hold = 0.7},
    {.wave = square, .hertz = 208, .seconds = 0.13, .gain = 0.5, .hold = 0.7},
    {.wave = saw, .hertz = 147, .seconds = 0.26, .at = 0.15, .hold = 0.6},
    {.wave = square, .hertz = 156, .seconds = 0.26, .gain = 0.5, .at = 0.15, .hold = 0.6},
};
// One band of noise rises to 2200 Hz while another sinks to it; the echoes are the drops.
const Pile kSplash = {
    {.hertz = 900, .seconds = 0.25, .gain = 1.6, .toHertz = 2200},
    {.hertz = 4500, .seconds = 0.7, .gain = 0.8, .at = 0.02, .toHertz = 2200, .hold = 0.1},
    {.wave = sine, .hertz = 260, .seconds = 0.12, .gain = 0.4, .toHertz = 110},
    {.wave = sine,
     .hertz = 700,
     .seconds = 0.06,
     .gain = 0.35,
     .at = 0.06,
     .toHertz = 1700,
     .glide = 0.8,
     .echoes = 18,
     .scatter = 0.6},
};
// Each gulp rises to about 2.4 times its pitch, and the next comes 0.07 s later; the two closing
// notes keep that beat.
const Pile kGlugs = {
    {sine, 220, 0.1, 1.3, 0, 520, 0.6}, {sine, 280, 0.1, 1.3, 0.07, 660, 0.6}, {sine, 350, 0.1, 1.3, 0.14, 830, 0.6},
    {triangle, 784, 0.2, 0.8, 0.21},    {triangle, 1175, 0.4, 0.9, 0.28},
};
// The two triangles differ by 30 Hz at first and near 25 Hz at the end, which is heard as a rasp.
const Pile kSkid = {
    {.hertz = 700, .seconds = 0.14, .gain = 2, .toHertz = 250, .resonance = 2},
    {.hertz = 1500, .seconds = 0.7, .gain = 7, .toHertz = 950, .glide = 0.8, .hold = 0.5, .resonance = 40},
    {.hertz = 2900, .seconds = 0.6, .gain = 2.5, .toHertz = 1900, .glide = 0.8, .hold = 0.4, .resonance = 30},
    {.wave = triangle, .hertz = 1480, .seconds = 0.7, .gain = 0.25, .toHertz = 940, .glide = 0.8, .hold = 0.5},
    {.wave = triangle, .hertz = 1510, .seconds = 0.7, .gain = 0.18, .toHertz = 965, .glide = 0.8, .hold = 0.5},
};
const Pile kLowFuel = {
    {.wave = triangle, .hertz = 988, .seconds = 0.15, .hold = 0.5},
    {.wave = triangle, .hertz = 784, .seconds = 0.22, .at = 0.16, .hold = 0.4},
};
// 36 echoes over 0.75 s come about 21 ms apart and last 40 ms, so they overlap into a rattle.
const Pile kOffRoad = {
    {sine, 150, 0.35, 0.9, 0, 48, 0.2},
    {kNoise, 1100, 0.8, 2.5, 0, 220},
    {.hertz = 1500, .seconds = 0.04, .gain = 0.9, .at = 0.03, .resonance = 2, .echoes = 36, .scatter = 0.75},
};
const Pile kCollision = {
    {sine, 190, 0.25, 0.9, 0, 55, 0.15},
    {kNoise, 2600, 0.45, 1.8, 0, 700},
    {.hertz = 620, .seconds = 0.4, .gain = 5, .resonance = 30, .echoes = 6, .scatter = 0.1},
    {.wave = triangle, .hertz = 437, .seconds = 0.25, .gain = 0.3, .echoes = 4, .scatter = 0.06},
    {.wave = sine, .hertz = 4800, .seconds = 0.08, .gain = 0.16, .at = 0.08, .echoes = 26, .scatter = 0.6},
};

}  // namespace

// The file names are relative to audio/sounds. Only the running engine drones, so makeSounds may
// turn its loop to start elsewhere.
std::vector<Effect> effects() {
    return {
        {"button.mp3", kFrequent, strike(kButton)},
        {"key.mp3", kFrequent, strike(kSwipe)},
        {"buyItem.mp3", kUsual, strike(chime({79, 84, 88, 96}, 0.06, 0.7, kTill))},
        {"coin.mp3", kUsual, strike(chime({86, 90, 93}, 0.04, 0.4))},
        {"buzz.mp3", kUsual, strike(kRefusal)},
        {"beep.mp3", kUsual, strike(signalTone({74}, 0.3, 0.6))},
        {"go.mp3", kImpact, strike(signalTone({74, 81, 86}, 0.85, 0.45))},
        {"water.mp3", kUsual, strike(kSplash)},
        {"fuel.mp3", kUsual, strike(kGlugs)},
        {"oil.mp3", kUsual, strike(kSkid)},
        {"empty.mp3", kFrequent, padded(strike(kLowFuel), 0.8)},
        {"heart.mp3", kUsual, strike(chime({72, 77, 81, 84, 89}, 0.055, 0.55))},
        {"notification.mp3", kUsual, strike(chime({76, 73, 76, 81}, 0.14, 0.9))},
        {"engine/crash.mp3", kImpact, overdriven(strike(kOffRoad), 2)},
        {"engine/car_crash.mp3", kImpact, overdriven(strike(kCollision), 2)},
        {"engine/car_running.mp3", kEngine, runningEngine(), true},
        {"engine/car_pass.mp3", kUsual, passingCar()},
    };
}

}  // namespace assets::sound
