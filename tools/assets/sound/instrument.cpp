/*
 * Synthesises one note of an instrument as stereo sound. The loudness curve is worked out once per
 * note, then every voice multiplies its own copy of it by the filtered output of its oscillators.
 * The voices differ in pitch, starting phase and place between left and right, and are summed into
 * one sound that lasts for the held time plus the release.
 */
#include "assets/sound/instrument.hpp"

namespace assets::sound {
namespace {

constexpr double kVibratoHertz = 5.6;
constexpr double kVibratoOnsetSeconds = 0.35;
constexpr double kStereoWidth = 0.8;
// Pitch, modulation depth and cutoff are worked out once per this many frames and held in between,
// which saves several exponentials a sample.
constexpr std::size_t kFramesPerRetune = 8;

// Attack, decay and release are divisors here, so each must be above zero.
Samples shape(const Envelope& envelope, double heldSeconds) {
    Samples levels(toFrames(heldSeconds + envelope.release));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double time = toSeconds(i);
        // The decay runs from the start of the note, alongside the attack. With the default decay
        // 0.3 and sustain 0.7, the level after 0.3 s is 0.7 + 0.3 / e, about 0.81.
        const double held = std::lerp(envelope.sustain, 1.0, std::exp(-time / envelope.decay));
        // Stays 1 while the note is held, then falls in a straight line to 0 at the end of the
        // release; squaring it below makes the fade quick at first and gentle at the end.
        const double left = 1 - std::max(0.0, time - heldSeconds) / envelope.release;
        levels[i] = static_cast<float>(std::min(1.0, time / envelope.attack) * held * left * left);
    }
    return levels;
}

double vibratoCents(const Instrument& instrument, double time) {
    // Squared below, so the vibrato creeps in: halfway through the onset it has a quarter of its
    // depth.
    const double onset = std::min(1.0, time / kVibratoOnsetSeconds);
    return instrument.vibratoCents * onset * onset * std::sin(kTau * kVibratoHertz * time);
}

// Takes the levels by value, because it turns them into the finished voice in place while the
// other voices still need the originals.
Samples playVoice(const Instrument& instrument, double centreHertz, double phase, Samples levels) {
    const Tone& tone = instrument.tone;
    const Modulation& modulation = instrument.modulation;
    Oscillator carrier(instrument.wave, phase), modulator(Wave::sine), sub(Wave::sine, phase + 0.5);
    Filter filter(tone.cutoffHertz, tone.resonance);
    double hertz = centreHertz, depth = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i % kFramesPerRetune == 0) {
            const double time = toSeconds(i);
            hertz = centreHertz * std::exp2(vibratoCents(instrument, time) / 1200);
            depth = modulation.depth * std::exp(-time / modulation.decaySeconds);
            // The cutoff starts `sweepOctaves` above its resting place and falls back. From 6000
            // Hz with a sweep of one octave it starts at 12000 and is near 7700 after
            // `sweepSeconds`.
            filter.tune(tone.cutoffHertz * std::exp2(tone.sweepOctaves * std::exp(-time / tone.sweepSeconds)));
        }
        double value = carrier.next(hertz, depth > 0 ? depth * modulator.next(hertz * modulation.ratio) : 0);
        value = filter.next(value).low;
        // The drive comes after the filter, so the overtones it adds are not filtered away, and
        // before the sub, which therefore stays a plain sine. The envelope is applied last, so the
        // distortion does not thin out as the note fades.
        if (instrument.drive > 0) value = std::tanh(instrument.drive * value);
        if (instrument.sub > 0) value += instrument.sub * sub.next(hertz);
        levels[i] *= static_cast<float>(value);
    }
    return levels;
}

}  // namespace

Sound play(const Instrument& instrument, int pitch, double seconds) {
    const Samples levels = shape(instrument.envelope, seconds);
    Sound note = silentStereo(levels.size());
    Noise phases;
    for (int voice = 0; voice < instrument.voices; ++voice) {
        // Runs evenly from -1 to 1, so three voices get -1, 0 and 1. A single voice stays in the
        // middle, which also avoids dividing by zero.
        const double side = instrument.voices == 1 ? 0 : 2.0 * voice / (instrument.voices - 1) - 1;
        // Pitches count semitones, hence the 100: a detune of 12 cents puts the outer voices 0.12
        // semitones below and above the note.
        const double hertz = toHertz(pitch + side * instrument.detuneCents / 100);
        // Voices that all began in the same phase would add up to one sharp peak at the start of
        // the note.
        const double phase = voice == 0 ? 0 : std::abs(phases.next()) / 2;
        mixInto(note, {playVoice(instrument, hertz, phase, levels)}, 0, 1, side * kStereoWidth);
    }
    return note;
}

}  // namespace assets::sound
