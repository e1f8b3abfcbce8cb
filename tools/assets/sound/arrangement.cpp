/*
 * Unrolls a score's form, a row of section letters, into one long list of events for each player.
 * A section is read with steps counted from its own start, and append then shifts them by the
 * steps written so far. The parts stay aligned because they share that offset.
 */
#include "assets/sound/arrangement.hpp"

namespace assets::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kLowestBass = 33;        // A1
constexpr int kLowestPowerChord = 40;  // E2
constexpr int kLowestComping = 55;     // G3
constexpr int kLowestArpeggio = 57;    // A3
constexpr int kMinorThird = 3, kTritone = 6;

/// Under each note, the nearest tone of the chord that does not rub against it.
std::vector<Note> harmonise(std::vector<Note> tune, const std::vector<Chord>& chords) {
    for (Note& note : tune) {
        // Over a chord of D, F and A, a 71 tries 68, 67 and 66, skips 65 as a tritone, and comes
        // to rest on 62.
        int below = kMinorThird;
        while (below == kTritone || !chords.at(note.step).holds(note.pitch - below)) ++below;
        note.pitch -= below;
    }
    return tune;
}

std::vector<Hit> drumPart(const Section& section, int steps, bool thin) {
    std::vector<Hit> hits{{0, 'c'}};
    const auto add = [&](int step, std::string_view letters, std::size_t index) {
        const char drum = letters[index % letters.size()];
        if (drum != '.') hits.push_back({step, drum});
    };
    const int half = steps / 2;
    for (int step = 0; step < steps; ++step) {
        const bool firstHalf = step < half;
        // The first half closes with the back half of the fill, the section with all of it. In 64
        // steps, a fill of 8 takes steps 28 to 31 and 56 to 63, in place of the usual beat.
        const std::string_view fill = firstHalf ? section.fill.substr(section.fill.size() / 2) : section.fill;
        const int intoFill = step - (firstHalf ? half : steps) + static_cast<int>(fill.size());
        if (intoFill >= 0) {
            add(step, fill, intoFill);
            continue;
        }
        add(step, section.cymbals, step);
        if (!(thin && firstHalf)) add(step, section.drums, step);
    }
    return hits;
}

template <typename Event>
void append(std::vector<Event>& part, std::vector<Event> events, int firstStep) {
    for (Event& event : events) event.step += firstStep;
    part.insert(part.end(), events.begin(), events.end());
}

}  // namespace

Arrangement arrange(const Score& score) {
    const int stepsPerBar = kBeatsPerBar * score.stepsPerBeat;
    Arrangement parts;
    for (const std::string_view word : split(score.form, ' ')) {
        // A is section 0. A plus adds harmony and arpeggio; a minus moves the tune to the solo
        // part, adds the arpeggio and holds back the drum pattern in the first half.
        const Section& section = score.sections.at(word.front() - 'A');
        const bool full = word.ends_with('+'), thin = word.ends_with('-');
        const std::vector<Chord> chords = readChords(section.chords, stepsPerBar);
        const std::vector<Note> tune = readTune(section.tune, stepsPerBar);
        const int first = parts.steps, steps = static_cast<int>(chords.size());
        const int lowestComping = section.comping.starts_with('p') ? kLowestPowerChord : kLowestComping;

        append(thin ? parts.solo : parts.lead, tune, first);
        // Harmonising looks chords up by step, so it needs the tune before the shift; append moves
        // only its own copy.
        if (full) append(parts.harmony, harmonise(tune, chords), first);
        if (full || thin) append(parts.arpeggio, readFigure(section.arpeggio, chords, kLowestArpeggio), first);
        append(parts.comping, readFigure(section.comping, chords, lowestComping), first);
        append(parts.bass, readFigure(section.bass, chords, kLowestBass), first);
        append(parts.hits, drumPart(section, steps, thin), first);
        parts.steps += steps;
    }
    return parts;
}

}  // namespace assets::sound
