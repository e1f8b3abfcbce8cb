#pragma once

#include <optional>
#include <string>
#include <vector>

#include "words/rules/letterGrid.hpp"

namespace words {

struct HiddenWord {
    std::string word;
    Run run;                    ///< Where its last attempt put it.
    std::vector<int> sequence;  ///< Its cells' ids, first letter first; empty when that attempt failed.
    bool word_Win = false;      ///< Found, or given away.
};

/// A word that was found or given away.
struct Find {
    int number = 0;
    std::string word;

    friend bool operator==(const Find&, const Find&) = default;
};

/// The cells that a drag has picked.
struct Selection {
    Cell start;
    Cell end;
    std::optional<Direction> direction;  ///< Nothing while the two ends are not in line.
    int char_Max = 0;                    ///< How many cells it spans.

    void stretchTo(Cell cell);
};

/// A game on either generation of the grid, without its picture.
struct WordSearch {
    LetterGrid texto;
    core::Numbered<HiddenWord> hidden;
    Selection selection;

    /// The selected letters; empty when the selection is crooked or leaves the board.
    std::string selected() const;
    /// Marks as found the first open word that the selection spells. `words` are those that were hidden, in order.
    std::optional<Find> match(const WordList& words);

    /// Whether there is such a word, and it is still to be found.
    bool open(int number) const { return hidden.has(number) && !hidden[number].word_Win; }
    int rest() const;
    /// The open ones among `words`, as "CASA - UVA".
    std::string restLine(const WordList& words) const;
};

}  // namespace words
