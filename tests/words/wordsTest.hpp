#pragma once

#include <gmock/gmock.h>

#include "support/testRuntime.hpp"
#include "words/moduleJsonDB.hpp"
#include "words/rules/letterGrid.hpp"
#include "words/rules/wordError.hpp"

namespace words {

inline constexpr std::array kLanguages{"BR", "ES", "IT", "FR", "US"};

/// The part of a word game's save record that the bank uses.
struct FakeRecord {
    std::string language = "US";
    std::string usedWords;
    std::vector<std::string> saves;  ///< The flags, as each save found them.

    BankRecord forBank() {
        return {language, usedWords, [this] { saves.push_back(usedWords); }};
    }
};

template <class Error = WordError>
auto failsWith(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

/// Looks for a word as a player does, knowing nothing of where it was put.
inline std::optional<Run> lookFor(const LetterGrid& grid, const std::string& word,
                                  std::span<const Direction> directions = directionsOf("hard")) {
    for (const Cell cell : grid.cells()) {
        if (grid[cell].empty() || !word.starts_with(grid[cell])) continue;
        for (const Direction direction : directions) {
            if (const Run run{cell, direction, lengthOf(word)}; grid.read(run) == word) return run;
        }
    }
    return std::nullopt;
}

inline std::string allLetters(const LetterGrid& grid) {
    std::string letters;
    for (const Cell cell : grid.cells()) letters += grid[cell].empty() ? "." : grid[cell];
    return letters;
}

}  // namespace words
