#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "words/gridBase.hpp"

namespace words {

/// A word search on the host's own words, hidden in up to eight directions and matched when the drag ends.
///
/// The host calls `Create`, `Setwords` and `SetLetterPiece`; `SetTypeDisplay`, `SetLetterDisplay` and
/// `CheckWordDisplay` for the word list; and then forwards the drags. A find or a hint locks the grid: the host
/// answers with `SetHit` and `CheckWordDisplay`, and unlocks it with `AnimatedPiece`. What cannot be done throws
/// WordError. Building the grid is in moduleGridPuzzle.cpp, and playing on it in moduleGridPuzzlePlay.cpp.
class Grid : public GridBase {
public:
    /// "easy", "medium" or "hard", or their numbers 1 to 3, also as a text. A number beyond those keeps the one in
    /// force.
    using Difficulty = std::variant<int, double, std::string>;

    explicit Grid(engine::Group& group);

    // Building.

    /// The board is always centred across the screen, whatever `x` says.
    void Create(double x, double y, int gx, int gy, bool rounded = false);
    /// Hides the words in capitals and fills the other cells. When they do not fit, the grid stays as it was.
    void Setwords(const WordList& words, const Difficulty& difficulty);
    /// Shows the letters as they are now.
    void SetLetterPiece(const std::string& font = engine::kSystemFont);
    void Destroy();

    /// One pass at hiding the words; true when it failed.
    bool SetwordsGrid(const WordList& words, const Difficulty& difficulty);
    void Completewords();
    /// What the empty cells are filled with.
    std::vector<std::string> ListLetter() const;
    /// "letter" or "number". Each pass sets it again, from the first word.
    void SetTypePuzzle(std::string type) { typeGame_ = std::move(type); }

    static WordList ToUpper(const WordList& words);
    /// Sorts longest first if some word spans the board, since that one must be placed while there is room.
    WordList& Ordena(WordList& words) const;
    /// The words of a digit puzzle.
    WordList CreateNumberSequence(int count, int minLength, int maxLength) const;

    // The look of all cells and letters.

    void SetimagePiece(const std::string& filename);
    void SetColorPiece(engine::Color color);
    void SetAlphaPiece(double alpha);
    void SetColorTextPiece(engine::Color color);

    // Playing.

    /// The cell for a touch. Beside the board it also holds the highlight still, until the finger comes back.
    Cell CheckPosition(engine::Vec2 point);
    void FirstSublinhado(Cell cell);
    void MovedSublinhado(Cell cell);
    /// Matches the selection against the list that `Setwords` was given. Nothing while the grid is locked.
    std::optional<Find> Getword(const WordList& words);
    /// Gives a word away. Nothing while the grid is locked, or when no word is left.
    std::optional<Find> ShowWord();
    int RestWord() const { return search_.rest(); }

    void SetColorHit();
    /// Makes a word's mark, still hidden. From the 16th word on, the colours repeat.
    void SetHit(int word);
    /// Shows the last mark, and unlocks the grid.
    void AnimatedPiece();

    // The word list.

    void CreateDisplay();
    /// "colun" lists up to 20 words in columns of five; anything else lists them in a line.
    void SetTypeDisplay(std::string_view kind) { typeDisplay_ = engine::utf8::lower(kind); }
    void SetLetterDisplay(const std::string& font, double size);
    /// Lists the words that are left. True, and the end of the game, when there is none.
    bool CheckWordDisplay(const WordList& words);

    void SetColorLetterDisplay(engine::Color color);
    /// For the line only.
    void SetColorTextDisplay(engine::Color color);
    void SetImageDisplay(const std::string& filename);
    void SetColorDisplay(engine::Color color);
    void SetAlphaDisplay(double alpha);

    const std::string& dif() const { return dif_; }
    const std::string& typeGame() const { return typeGame_; }
    bool limited() const { return limited_; }
    bool animated() const { return animated_; }
    bool endGame() const { return endGame_; }

private:
    static void fillWithPicture(engine::Shape& shape, const std::string& filename);

    std::string settle(const Difficulty& difficulty) const;
    bool inColumns() const { return typeDisplay_ == "colun"; }
    engine::Vec2 displayCorner() const { return {0, layout_.origin.y + layout_.height()}; }
    bool showColumns(const WordList& words);
    void removeColumns();

    std::string dif_;
    std::string typeGame_ = "letter";
    std::string typeDisplay_;
    std::vector<engine::Color> color_;
    core::Numbered<engine::Handle<engine::Text>> displayWord_;

    bool limited_ = true;    // The finger may steer the highlight.
    bool animated_ = false;  // Locked.
    bool endGame_ = false;
    int idHit_ = 1;
};

}  // namespace words
