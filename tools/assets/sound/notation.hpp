#pragma once

#include <string_view>
#include <vector>

// Reads the texts of a score, and throws std::invalid_argument at a slip of the pen. Time is counted in steps.
namespace assets::sound {

struct Note {
    int step, length, pitch;
};

struct Chord {
    int root;                    ///< Semitones above C.
    std::vector<int> intervals;  ///< From the root: itself, the third, the fifth and perhaps a seventh.

    bool holds(int pitch) const;
    bool operator==(const Chord&) const = default;
};

std::vector<std::string_view> split(std::string_view text, char separator);

/// "E5:3 C#5 r:2 Bb4:8 | ...": a note or a rest, its length where that changes, and a line between bars.
std::vector<Note> readTune(std::string_view text, int stepsPerBar);

/// "Am F C,G7": a word a bar, with commas where chords share one. Gives the chord of every step.
std::vector<Chord> readChords(std::string_view text, int stepsPerBar);

/// Repeats a figure of one sign a step under the chords, with their roots from the pitch `lowest` up.
/// 1, 2 and 3 are the root, third and fifth, and 4 to 9 the same in higher octaves; x is the whole chord,
/// p its root and fifth; a dash holds and a dot rests.
std::vector<Note> readFigure(std::string_view figure, const std::vector<Chord>& chords, int lowest);

}  // namespace assets::sound
