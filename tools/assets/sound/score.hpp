#pragma once

#include <string_view>
#include <vector>

#include "assets/sound/drums.hpp"
#include "assets/sound/instrument.hpp"

namespace assets::sound {

/// A few bars of music. notation.hpp explains the chords, the tune and the figures; drums.hpp the letters of a beat.
struct Section {
    std::string_view chords;
    std::string_view tune;
    std::string_view bass, comping, arpeggio;  ///< Figures.
    std::string_view drums, cymbals;           ///< A letter or a dot for each step, repeated.
    std::string_view fill;                     ///< Replaces the beat of the last steps; its end also marks half way.
};

struct Players {
    Instrument lead, second, comping, arpeggio, bass;
    Kit kit;
};

/// A piece that loops, with four beats to the bar.
struct Score {
    std::string_view file;
    double beatsPerMinute;
    int stepsPerBeat = 4;
    double swing = 0;  ///< How late every other step comes, as a share of a step.
    double pump = 0;   ///< How far the accompaniment ducks under each beat, from 0 to 1.
    Players players;
    /// The sections in order, by letter. With a +, the second player adds a harmony; with a -, it has the tune
    /// in place of the lead, and the drums sit out the first half. Either brings in the arpeggio.
    std::string_view form;
    std::vector<Section> sections;
};

std::vector<Score> menuScores();
std::vector<Score> raceScores();

}  // namespace assets::sound
