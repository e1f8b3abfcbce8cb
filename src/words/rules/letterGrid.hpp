#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/functions/array.hpp"
#include "engine/random.hpp"
#include "words/rules/cells.hpp"
#include "words/rules/wordLists.hpp"

namespace words {

/// The letters of a board: one character in each cell, or the empty text.
class LetterGrid {
public:
    LetterGrid() = default;
    /// Throws WordError unless there is at least one cell.
    LetterGrid(int columns, int rows);

    int columns() const { return letters_.width(); }
    int rows() const { return letters_.height(); }
    /// Row by row, which is the order of their ids.
    std::vector<Cell> cells() const;
    int idOf(Cell cell) const { return (cell.row - 1) * columns() + cell.column; }
    std::vector<int> idsOf(const Run& run) const;

    bool has(Cell cell) const { return letters_.has(cell.column, cell.row); }
    std::string& operator[](Cell cell) { return letters_[cell.column][cell.row]; }
    const std::string& operator[](Cell cell) const { return letters_[cell.column][cell.row]; }

    /// Empty when the run leaves the board.
    std::string read(const Run& run) const;
    void clear();
    /// Gives each empty cell, column by column, a character from `first` to `last`.
    void fill(char first, char last, engine::Random& random);

    /// Throws WordError for a word that is empty, or longer than both sides of the board.
    void checkRoomFor(const WordList& words) const;
    /// Draws a column, then a row, from which `length` cells stay on the board. Nothing when there is no such place.
    std::optional<Run> drawRun(engine::Random& random, Direction direction, int length) const;
    /// How many of the run's cells hold another character than the word needs there.
    int conflicts(const Run& run, std::span<const std::string> characters) const;
    void write(const Run& run, std::span<const std::string> characters);

private:
    core::Array<std::string> letters_;
};

}  // namespace words
