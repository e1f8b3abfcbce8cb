/*
 * Turns a drag over the grid into a run of cells, compares its letters with the words still open,
 * and derives the count and the line of remaining words from the same found flags.
 */
#include "words/rules/wordSearch.hpp"

#include <algorithm>

namespace words {

void Selection::stretchTo(Cell cell) {
    end = cell;
    // Cleared first, so that an end out of line does not keep the direction of the previous
    // stretch.
    direction.reset();
    if (const auto run = Run::between(start, end)) {
        direction = run->direction;
        char_Max = run->length;
    }
}

std::string WordSearch::selected() const {
    return selection.direction ? texto.read({selection.start, *selection.direction, selection.char_Max}) : "";
}

std::optional<Find> WordSearch::match(const WordList& words) {
    const std::string letters = selected();
    for (int number = 1; number <= words.size(); ++number) {
        // Found words are skipped, so of two equal words the second is left for the next
        // selection.
        if (!open(number) || !spells(letters, words[number])) continue;
        hidden[number].word_Win = true;
        return Find{number, words[number]};
    }
    return std::nullopt;
}

int WordSearch::rest() const {
    return static_cast<int>(std::ranges::count(hidden, false, &HiddenWord::word_Win));
}

std::string WordSearch::restLine(const WordList& words) const {
    std::string line;
    for (int number = 1; number <= words.size(); ++number) {
        if (open(number)) line += (line.empty() ? "" : " - ") + words[number];
    }
    return line;
}

}  // namespace words
