/*
 * Renders the parts of an arranged score and mixes them to one stereo sound. Each part is recorded
 * on a track of its own, as long as the whole piece, then given its effects, set to its loudness,
 * and added to a shared mix. The parts can be recorded in any order, but the mix is taken last,
 * since it is moved out.
 */
#include "assets/sound/performance.hpp"

#include <map>
#include <utility>

#include "assets/sound/arrangement.hpp"
#include "assets/sound/mastering.hpp"
#include "assets/sound/space.hpp"

namespace assets::sound {
namespace {

/// A player's place in the mix. Loudness is measured, so the balance holds whatever the instrument.
struct Fader {
    double decibels;
    double pan = 0, echo = 0, reverb = 0;
    bool ducks = false;
};

constexpr Fader kLead{.decibels = 0, .echo = 0.22, .reverb = 0.25};
constexpr Fader kSolo{.decibels = -1, .echo = 0.3, .reverb = 0.35};
constexpr Fader kHarmony{.decibels = -8, .pan = -0.4, .reverb = 0.35};
constexpr Fader kComping{.decibels = -5.5, .reverb = 0.3, .ducks = true};
constexpr Fader kArpeggio{.decibels = -9, .pan = 0.4, .echo = 0.3, .reverb = 0.3, .ducks = true};
constexpr Fader kBass{.decibels = -3, .ducks = true};
constexpr Fader kDrums{.decibels = -1.5, .reverb = 0.12};

constexpr double kGapSteps = 0.15;  // between notes, so that a repeated one is heard twice
constexpr double kOffBeatGain = 0.85;
constexpr double kDuckBeats = 0.6;
constexpr double kDuckOnsetBeats = 0.02;

// Holds the mix and the timing that the tracks have in common. It keeps a reference to the score,
// which must outlive it.
class Studio {
public:
    Studio(const Score& score, int steps)
        : score_(score),
          stepSeconds_(60 / score.beatsPerMinute / score.stepsPerBeat),
          frames_(frameOf(steps)),
          mix_(silentStereo(frames_)) {}

    void record(const std::vector<Note>& notes, const Instrument& instrument, const Fader& fader) {
        if (notes.empty()) return;
        Sound track = silentStereo(frames_);
        // Notes of equal pitch and length are synthesised once and reused, since a loop repeats
        // many of them. An entry that has just been made is empty, which is the sign to play it.
        std::map<std::pair<int, int>, Sound> played;
        for (const Note& note : notes) {
            Sound& sound = played[{note.pitch, note.length}];
            // The gap comes off the end: a note of one step sounds for 0.85 of it before its
            // release.
            if (sound.empty()) sound = play(instrument, note.pitch, (note.length - kGapSteps) * stepSeconds_);
            mixInto(track, sound, frameOf(note.step), note.step % score_.stepsPerBeat == 0 ? 1 : kOffBeatGain);
        }
        mixDown(track, fader);
    }

    void record(const std::vector<Hit>& hits, Kit kit) {
        const std::map<char, Drum> drums = setUp(kit);
        Sound track = silentStereo(frames_);
        for (const Hit& hit : hits) {
            // Throws std::out_of_range if the kit has no drum for the sign.
            const Drum& drum = drums.at(hit.drum);
            mixInto(track, drum.sound, frameOf(hit.step), 1, drum.pan);
        }
        mixDown(track, kDrums);
    }

    Sound takeMix() { return std::move(mix_); }

private:
    // Swing delays the odd steps: at 0.25, step 3 starts at 3.25 while step 4 stays where it is.
    std::size_t frameOf(int step) const { return toFrames((step + step % 2 * score_.swing) * stepSeconds_); }

    // The order matters. Ducking comes after the echo and reverb so that their tails give way to
    // the beat as well, and the loudness is set last so that it covers everything the effects have
    // added.
    void mixDown(Sound& track, const Fader& fader) {
        // One step short of a beat, the repeats fall between the notes.
        if (fader.echo > 0) addEcho(track, (score_.stepsPerBeat - 1) * stepSeconds_, fader.echo);
        if (fader.reverb > 0) addReverb(track, fader.reverb);
        if (fader.ducks) duck(track);
        setLoudness(track, fader.decibels);
        mixInto(mix_, track, 0, 1, fader.pan);
    }

    void duck(Sound& track) const {
        for (std::size_t i = 0; i < frames_; ++i) {
            // `beat` is how far the frame lies into its beat, from 0 up to 1.
            const double beats = toSeconds(i) * score_.beatsPerMinute / 60, beat = beats - std::floor(beats);
            // Rises quickly from the start of the beat, then falls back in a straight line to
            // nothing at 0.6 of it. The short rise avoids the click that a sudden drop would make.
            // With a pump of 0.5, a frame 0.3 into the beat has a depth of 0.5 and is scaled by
            // 0.75.
            const double depth = std::clamp(std::min(beat / kDuckOnsetBeats, 1 - beat / kDuckBeats), 0.0, 1.0);
            for (Samples& channel : track) channel[i] *= static_cast<float>(1 - score_.pump * depth);
        }
    }

    // These four are initialised in the order they are declared, and each needs those before it:
    // the frames are counted from the score and the step, and the mix is sized by the frames.
    const Score& score_;
    double stepSeconds_;
    std::size_t frames_;
    Sound mix_;
};

}  // namespace

// The second player has both the solo and the harmony, at different loudness and places in the
// mix. Parts without notes are skipped, so they cost no track and no effects.
Sound perform(const Score& score) {
    const Arrangement parts = arrange(score);
    const Players& players = score.players;
    Studio studio(score, parts.steps);
    studio.record(parts.lead, players.lead, kLead);
    studio.record(parts.solo, players.second, kSolo);
    studio.record(parts.harmony, players.second, kHarmony);
    studio.record(parts.comping, players.comping, kComping);
    studio.record(parts.arpeggio, players.arpeggio, kArpeggio);
    studio.record(parts.bass, players.bass, kBass);
    studio.record(parts.hits, players.kit);
    return studio.takeMix();
}

}  // namespace assets::sound
