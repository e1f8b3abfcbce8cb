/*
 * Holds two ways to hide words, a way to fill the cells left empty, and a draw of distinct
 * numbers. hideInTurn writes straight into the caller's grid and carries on past a word it cannot
 * place, whereas hideAtRandom works on a draft and throws. Filling comes after hiding, because it
 * takes each nonempty cell as settled.
 */
#include "words/rules/gridRules.hpp"

#include <algorithm>

#include "words/rules/wordError.hpp"

namespace words {
namespace {

constexpr int kMaxAttempts = 80;
constexpr int kMaxConflicts = 30;  // Cells, summed over a word's attempts in one direction.

}  // namespace

Placement hideInTurn(LetterGrid& grid, const WordList& words, std::span<const Direction> directions,
                     engine::Random& random) {
    grid.checkRoomFor(words);
    // Serves as the divisor for the cursor, so at least one direction is needed.
    const int choices = static_cast<int>(directions.size());
    int cursor = random.between(0, choices - 1);

    Placement placement;
    for (const std::string& word : words) {
        const auto characters = engine::utf8::characters(word);
        HiddenWord hidden{word};
        int attempts = 0;
        int conflicts = 0;
        while (hidden.sequence.empty() && attempts++ <= kMaxAttempts) {
            if (conflicts > kMaxConflicts) conflicts = 0;
            // Zero means a new word, a direction the word does not fit, or one just given up: at 4
            // clashes an attempt, the eighth makes 32 and the ninth moves on.
            if (conflicts == 0) cursor = (cursor + 1) % choices;
            const auto run = grid.drawRun(random, directions[cursor], lengthOf(word));
            if (!run) continue;

            hidden.run = *run;
            if (const int clashes = grid.conflicts(*run, characters); clashes > 0) {
                conflicts += clashes;
            } else {
                grid.write(*run, characters);
                hidden.sequence = grid.idsOf(*run);
            }
        }
        placement.failed |= attempts > kMaxAttempts;
        // A word without a place is added too, with an empty sequence, so that the numbers stay in
        // step with the list.
        placement.hidden.append(std::move(hidden));
    }
    return placement;
}

core::Numbered<HiddenWord> hideAtRandom(LetterGrid& grid, const WordList& words, std::span<const Direction> directions,
                                        engine::Random& random) {
    grid.checkRoomFor(words);
    LetterGrid draft = grid;
    core::Numbered<HiddenWord> hidden;
    for (const std::string& word : words) {
        const auto characters = engine::utf8::characters(word);
        const int length = lengthOf(word);
        // The result can be dereferenced because the test accepts only a run that exists.
        const Run run = *drawUntil([&] { return draft.drawRun(random, random.pick(directions), length); },
                                   [&](const auto& place) { return place && draft.conflicts(*place, characters) == 0; },
                                   fmt::format("there is no room left for \"{}\"", word));
        draft.write(run, characters);
        hidden.append({word, run, draft.idsOf(run)});
    }
    grid = std::move(draft);
    return hidden;
}

void fillWithoutRepeats(LetterGrid& grid, std::span<const std::string> fillers, engine::Random& random) {
    std::string lastDrawn;
    for (const Cell cell : grid.cells()) {
        if (!grid[cell].empty()) continue;
        const Cell above{cell.column, cell.row - 1};
        // The exchange stands first so that refused draws are remembered too. With A placed last,
        // a B refused because of the cell above makes way for another A.
        const auto fresh = [&](const std::string& drawn) {
            return std::exchange(lastDrawn, drawn) != drawn && !(grid.has(above) && grid[above] == drawn);
        };
        grid[cell] = drawUntil([&] { return random.pick(fillers); }, fresh, "there are too few letters to fill with");
    }
}

WordList drawNumberSequence(engine::Random& random, int count, int minLength, int maxLength) {
    checkDigitRequest(count, minLength, maxLength);
    WordList numbers;
    while (numbers.size() < count) {
        // The length stays fixed through the redraws, so a used-up length ends in an error even if
        // others have numbers left.
        const int length = random.between(minLength, maxLength);
        numbers.append(drawUntil([&] { return drawDigits(random, length); },
                                 [&](const std::string& number) { return std::ranges::count(numbers, number) == 0; },
                                 fmt::format("every number of {} digits is already in the list", length)));
    }
    return numbers;
}

}  // namespace words
