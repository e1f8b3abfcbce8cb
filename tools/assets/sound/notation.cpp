/*
 * Turns the texts of a score into notes and chords that are placed in steps. Tunes and chord lines
 * are cut into bars and then words, and each bar is checked against its length in steps. The
 * chords come out as one entry per step, and that list is what a figure is then laid over to give
 * the notes of an accompaniment. Texts that break the rules throw, with the offending piece quoted
 * in the message.
 */
#include "assets/sound/notation.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace assets::sound {
namespace {

constexpr int kOctave = 12;

// The key is what remains of a chord's word once the root is taken off, so a bare letter is a
// major chord. Each kind has at least three intervals, which `pitchesOf` relies on.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},    {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}},
};

void require(bool condition, std::string_view fault, std::string_view text) {
    if (!condition) throw std::invalid_argument(fmt::format("{} in \"{}\"", fault, text));
}

/// Takes a letter with its sharp or flat off the front of `word`, as semitones above C.
int takeNoteName(std::string_view& word) {
    // The place of a letter in this string is its number of semitones above C, and the spaces
    // stand for the black keys: D is at 2, F at 5, B at 11. The word must not be empty.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
    require(natural != std::string_view::npos, "no such note", word);
    word.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 for neither, so "Bb" is 11 - 1 = 10.
    const int accidental = word.starts_with('#') - word.starts_with('b');
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

// Numbers pitches as MIDI does, with C4 at 60: "E5" is 4 + 12 * 6 = 76. A length may still hang on
// the word, as in "E5:3", because the number ends at the colon.
int readPitch(std::string_view word) {
    const int name = takeNoteName(word);
    return name + kOctave * (std::stoi(std::string(word)) + 1);
}

Chord readChord(std::string_view word) {
    const int root = takeNoteName(word);
    require(kChordKinds.contains(word), "no such kind of chord", word);
    return {root, kChordKinds.at(word)};
}

// The lowest pitch from `lowest` up that has the given name, in any octave. The remainder of a
// negative number is negative in C++, so an octave is added before the second one: from 40, C
// gives -40 % 12 = -4, then 8, and so 48.
int firstFrom(int lowest, int name) {
    return lowest + ((name - lowest) % kOctave + kOctave) % kOctave;
}

std::vector<int> pitchesOf(char sign, const Chord& chord, int lowest) {
    const int root = firstFrom(lowest, chord.root);
    if (sign == 'p') return {root, root + chord.intervals[2]};
    if (sign == 'x') {
        // Folding every chord into one octave makes its voices move by small steps.
        std::vector<int> pitches;
        pitches.reserve(chord.intervals.size());
        // From 60 up, F major has its root at 65 and its third at 69, but its fifth folds from 72
        // down to 60.
        for (const int interval : chord.intervals) pitches.push_back(firstFrom(lowest, root + interval));
        return pitches;
    }
    require(sign >= '1' && sign <= '9', "no such sign", {&sign, 1});
    // Counts up the triad and then starts again an octave higher: 6 is rung 5, the fifth plus 12
    // semitones. A seventh is reached by x, not by a digit.
    const int rung = sign - '1';
    return {root + chord.intervals[rung % 3] + kOctave * (rung / 3)};
}

}  // namespace

// Compares names without octaves: over G7, whose root is 7, the pitch 77 is 70 semitones up, which
// folds to 10, the seventh.
bool Chord::holds(int pitch) const {
    return std::ranges::count(intervals, firstFrom(0, pitch - root)) > 0;
}

// Drops empty pieces, so doubled or trailing separators do no harm. The words are views into
// `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from) words.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return words;
}

std::vector<Note> readTune(std::string_view text, int stepsPerBar) {
    std::vector<Note> notes;
    // The length is kept from word to word, over rests and bar lines too, until another is given.
    int step = 0, length = 1;
    for (const std::string_view bar : split(text, '|')) {
        const int barEnd = step + stepsPerBar;
        for (const std::string_view word : split(bar, ' ')) {
            const std::size_t colon = word.find(':');
            if (colon != std::string_view::npos) length = std::stoi(std::string(word.substr(colon + 1)));
            if (!word.starts_with('r')) notes.push_back({step, length, readPitch(word)});
            step += length;
        }
        // Catches a wrong length in the bar where it stands; otherwise everything after it would
        // be shifted.
        require(step == barEnd, "the lengths do not make a bar", bar);
    }
    return notes;
}

std::vector<Chord> readChords(std::string_view text, int stepsPerBar) {
    std::vector<Chord> chords;
    for (const std::string_view bar : split(text, ' ')) {
        const std::vector<std::string_view> words = split(bar, ',');
        // Chords share a bar equally: two in 16 steps get 8 each, while three are refused.
        require(!words.empty() && stepsPerBar % words.size() == 0, "the chords cannot share the bar", bar);
        for (const std::string_view word : words)
            chords.insert(chords.end(), stepsPerBar / words.size(), readChord(word));
    }
    return chords;
}

std::vector<Note> readFigure(std::string_view figure, const std::vector<Chord>& chords, int lowest) {
    require(!figure.empty() && chords.size() % figure.size() == 0, "the figure does not fit the bars", figure);
    const auto signAt = [&](int step) { return figure[step % figure.size()]; };
    const auto steps = static_cast<int>(chords.size());
    std::vector<Note> notes;
    // Remembers what is being held, so that a stretch that begins on a dash after a change of
    // chord still knows what to strike. Dashes after a dot, or at the very start, stay silent.
    char sign = '.';
    // Each round covers one stretch, from a sign to the next sign or change of chord. "x-------"
    // over a bar of 16 steps gives two strokes of 8 steps.
    for (int step = 0, end = 0; step < steps; step = end) {
        if (signAt(step) != '-') sign = signAt(step);
        // What is held over a change of chord is struck again on the new one.
        for (end = step + 1; end < steps && signAt(end) == '-' && chords[end] == chords[step];) ++end;
        if (sign == '.') continue;
        for (const int pitch : pitchesOf(sign, chords[step], lowest)) notes.push_back({step, end - step, pitch});
    }
    return notes;
}

}  // namespace assets::sound
