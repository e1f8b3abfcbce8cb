#pragma once

#include <string_view>

#include "words/rules/letterGrid.hpp"

// The rules of `PuzzleBoard`: how large a game is, and how its words are hidden.
namespace words {

inline constexpr std::string_view kClassic = "classic";
inline constexpr std::string_view kTimer = "timer";
inline constexpr std::string_view kFamily = "family";

inline constexpr int kShortestWord = 3;

struct GameLimits {
    int maxLength = 0;
    int numOfWords = 0;

    friend bool operator==(GameLimits, GameLimits) = default;
};

/// `maxWords`, unless it is 0, fixes the count of a classic game. An unknown mode has no words.
GameLimits limitsFor(int level, int levelCount, std::string_view mode, int maxWords);

/// Distinct strings of 3 to `maxLength` digits, longest first.
WordList drawDigitWords(engine::Random& random, int count, int maxLength);

/// Hides the words and says where each lies. Direction level 1 writes across and down, 2 adds the diagonals, and 3
/// also writes words backwards. Throws WordError, and leaves the grid as it was, when they cannot all be hidden.
core::Numbered<Run> hideOnBoard(LetterGrid& grid, const WordList& words, int directionLevel, engine::Random& random);

}  // namespace words
