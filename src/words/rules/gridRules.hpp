#pragma once

#include <span>
#include <string>

#include "words/rules/wordSearch.hpp"

// How the two generations of the grid hide their words and fill the cells between.
namespace words {

struct Placement {
    core::Numbered<HiddenWord> hidden;
    bool failed = false;  ///< Some word ran out of attempts.
};

/// One pass of `Grid`. Words take the directions in turn, so that a board shows them all; a word that keeps running
/// into others moves on to the next. Throws WordError for a word that is empty or longer than the board.
Placement hideInTurn(LetterGrid& grid, const WordList& words, std::span<const Direction> directions,
                     engine::Random& random);

/// The way of `FirstGrid`: each attempt draws a direction anew. Throws WordError, and leaves the grid as it was, when
/// a word finds no place.
core::Numbered<HiddenWord> hideAtRandom(LetterGrid& grid, const WordList& words, std::span<const Direction> directions,
                                        engine::Random& random);

/// Fills the empty cells from `fillers`, never with the draw just before, nor with the character above.
void fillWithoutRepeats(LetterGrid& grid, std::span<const std::string> fillers, engine::Random& random);

/// Distinct digit strings, in the order drawn. Throws WordError when a length that it drew has none left.
WordList drawNumberSequence(engine::Random& random, int count, int minLength, int maxLength);

}  // namespace words
