/*
 * Keeps the characters of a board, with an empty string for an empty cell, and does the work on
 * runs that the hiding rules are built on. A word is hidden in three steps: drawRun picks a place
 * inside the board, conflicts compares it with what is there, and write puts the word down without
 * checking.
 */
#include "words/rules/letterGrid.hpp"

#include "words/rules/wordError.hpp"

namespace words {

LetterGrid::LetterGrid(int columns, int rows) {
    if (columns < 1 || rows < 1) throw WordError("a board cannot have {} by {} cells", columns, rows);
    letters_ = {columns, rows};
}

// Goes row by row, which lets fillWithoutRepeats find the cell above already filled.
std::vector<Cell> LetterGrid::cells() const {
    std::vector<Cell> all;
    for (int row = 1; row <= rows(); ++row) {
        for (int column = 1; column <= columns(); ++column) all.push_back({column, row});
    }
    return all;
}

std::vector<int> LetterGrid::idsOf(const Run& run) const {
    std::vector<int> ids(run.length);
    for (int step = 0; step < run.length; ++step) ids[step] = idOf(run.at(step));
    return ids;
}

std::string LetterGrid::read(const Run& run) const {
    std::string text;
    // When both ends are on the board, the whole straight run is.
    if (!has(run.first) || !has(run.last())) return text;
    for (int step = 0; step < run.length; ++step) text += (*this)[run.at(step)];
    return text;
}

void LetterGrid::clear() {
    letters_ = {columns(), rows()};
}

void LetterGrid::fill(char first, char last, engine::Random& random) {
    for (int column = 1; column <= columns(); ++column) {
        for (std::string& letter : letters_[column]) {
            // A char is one byte, so the bounds have to be ASCII for the cell to hold valid UTF-8.
            if (letter.empty()) letter = static_cast<char>(random.between(first, last));
        }
    }
}

void LetterGrid::checkRoomFor(const WordList& words) const {
    for (const std::string& word : words) {
        if (word.empty()) throw WordError("an empty word cannot be hidden");
        // The longer side is enough for some direction; drawRun turns down the others.
        if (lengthOf(word) > std::max(columns(), rows())) {
            throw WordError("\"{}\" is longer than the board of {} by {}", word, columns(), rows());
        }
    }
}

std::optional<Run> LetterGrid::drawRun(engine::Random& random, Direction direction, int length) const {
    const Cell step = stepOf(direction);
    if ((step.column != 0 && length > columns()) || (step.row != 0 && length > rows())) return std::nullopt;

    const auto drawStart = [&](int stride, int side) {
        // On 10 columns a word of 4 starts in 1 to 7 going right, in 4 to 10 going left, and in
        // any column going straight down.
        return random.between(stride < 0 ? length : 1, stride > 0 ? side - length + 1 : side);
    };
    const int column = drawStart(step.column, columns());
    const int row = drawStart(step.row, rows());
    return Run{{column, row}, direction, length};
}

int LetterGrid::conflicts(const Run& run, std::span<const std::string> characters) const {
    int count = 0;
    for (int step = 0; step < run.length; ++step) {
        const std::string& there = (*this)[run.at(step)];
        // An equal character is no conflict, which is how words come to cross.
        if (!there.empty() && there != characters[step]) ++count;
    }
    return count;
}

void LetterGrid::write(const Run& run, std::span<const std::string> characters) {
    for (int step = 0; step < run.length; ++step) (*this)[run.at(step)] = characters[step];
}

}  // namespace words
