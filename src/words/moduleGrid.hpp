#pragma once

#include <optional>
#include <string_view>

#include "words/gridBase.hpp"

namespace words {

/// The first generation of `Grid`. It stands where the host puts it, keeps the words' case, and has neither lock nor
/// hint. The host calls `Create`, `Setworks`, `CompleteWorks` and `Display`, forwards the drags, and answers a find
/// with `SetHit` and `Display`. What cannot be done throws WordError.
class FirstGrid : public GridBase {
public:
    explicit FirstGrid(engine::Group& group) : GridBase(group) {}

    void Create(double x, double y, int gx, int gy, double space);
    void Clear();
    /// Hides the words among the letters that are there. When one finds no place, the grid stays as it was.
    void Setworks(const WordList& words, std::string_view difficulty = "easy");
    /// Fills the empty cells: with digits for the kind "number", and otherwise with A to F.
    void CompleteWorks(std::string_view kind = "letter");

    /// The cell of the board that is nearest to a touch.
    Cell CheckPosition(engine::Vec2 point) const { return layout_.clamped(layout_.cellAt(point)); }
    void FirstSublinhado(Cell cell);
    void MovedSublinhado(Cell cell);
    /// Matches the selection against the list that `Setworks` was given.
    std::optional<Find> Getwork(const WordList& words) { return search_.match(words); }
    /// Marks a word in a random colour.
    void SetHit(int word);
    /// Lists the words that are left. True, and the end of the game, when there is none.
    bool Display(const WordList& words);

    bool win() const { return win_; }

private:
    void showLetters();

    bool win_ = false;
};

}  // namespace words
