#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/moduleAudio.hpp"
#include "words/moduleJsonDB.hpp"
#include "words/moduleParticleSystem.hpp"
#include "words/rules/boardRules.hpp"

namespace words {

/// One game of word search, on words from the bank, where a word is found as soon as the drag covers it.
///
/// The host calls `SetLimitsGrid`, `CreateGrid` and `ViewWords`, and then forwards the player's touches. It registers
/// the sound "rotate" if it wants finds to be heard. What cannot be done throws WordError.
/// Building the board is in modulePuzzle.cpp, and playing on it in modulePuzzlePlay.cpp.
class PuzzleBoard {
public:
    static constexpr int kSlots = 15;
    static constexpr std::string_view kLetterGame = "caça palavras";

    /// Loads the bank of the record's language; throws engine::DataError when that fails.
    PuzzleBoard(engine::Runtime& runtime, core::AudioManager& audioManager, ParticleSystem& sparkles,
                const BankRecord& record);
    ~PuzzleBoard() { Destroy(); }

    std::string typeGame{kLetterGame};  ///< Anything else plays with strings of digits.
    bool gameStop = false;              ///< While set, touches are ignored and the game cannot be won.

    // Building.

    /// Fixes the word count of a classic game.
    void SetMAxWords(int n) { maxWords_ = n; }
    /// Draws the words for that level and mode, and returns how long they may be: the least side of the grid.
    int SetLimitsGrid(int ignored, int level, int levelCount, std::string_view mode, engine::Group& group);
    /// Draws nothing when the words cannot be hidden, so the host may try again with more tiles.
    void CreateGrid(int directionLevel, int nx, int ny, const std::string& font, engine::Color textColor,
                    engine::Color tileColor, engine::Group& group);
    /// Lays out the word list. A classic one has room for ten words, and may be hidden until they are found.
    void ViewWords(bool hidden);
    /// Leaves the last sparkle to its owner.
    void Destroy();

    // The steps of building.

    void InitializeListWords(int n, const std::string& font, double size);
    void LoadWordBank(int n, int minLength, int maxLength);
    void StartWordsGrid(int directionLevel);
    void ClearWordsGrid() { celula_.clear(); }
    void SetWordsGrid(int directionLevel);
    void CompleteRestGrid();
    void SetMarkLine(engine::Group& group);
    void ClearMarkLine();
    /// Removes the word list too.
    void DestroyMarkLine();

    // The texts of the word list, from 1.

    void SetWordPosition(int i, engine::Vec2 at) { listText(i).moveTo(at); }
    void AdjustWordPosition(int i, engine::Vec2 at) { SetWordPosition(i, at); }
    void SetWordColor(int i, engine::Color color) { listText(i).setColor(color); }
    /// A classic list keeps its size.
    void SetTextSize(int i, double size);

    // Playing: a touch began, moved and ended.

    void FirstWord(engine::Vec2 point);
    void CheckWords(engine::Vec2 point);
    void EndWord();
    /// Shows the drag line.
    void MarkLine(engine::Vec2 from, engine::Vec2 to);
    /// Turns the tiles of found words; the board runs it every frame.
    void RotateEffect();

    /// Whether every word's marker line shows. While the game is stopped it is false, and counts nothing.
    bool CheckEndGame();
    /// Reveals every word.
    void EndGame();
    /// Reveals one word and gives its number; nothing when none is left.
    std::optional<int> ClearOneWord();

    const core::Numbered<bool>& GetSolvedWordsStatus() const { return wordsFounded_; }
    int GetNumberOfWordsInGame() const { return wordsToPlay_.size(); }
    /// As of the last `CheckEndGame`.
    int GetNumberOfSolvedWordsInGame() const { return solvedWords_; }

    const WordList& wordsToPlay() const { return wordsToPlay_; }
    const LetterGrid& celula() const { return celula_; }
    const CellLayout& layout() const { return layout_; }
    /// Where each word was hidden.
    const core::Numbered<Run>& places() const { return places_; }
    const std::string& wordToMatch() const { return wordToMatch_; }
    const std::vector<int>& idPiece() const { return idPiece_; }

private:
    struct Tile {
        engine::Handle<engine::Rect> square;
        std::array<engine::Handle<engine::Rect>, 4> lineBlocks;
        engine::Handle<engine::Text> txt;
    };

    /// The spin of a found word's tiles.
    struct Turn {
        std::vector<int> ids;  ///< Empty unless it is running.
        int count = 0;         ///< Degrees.
    };

    engine::Text& listText(int i);
    Tile makeTile(engine::Group& group, Cell cell, engine::Color color) const;
    void removeTiles();
    void removeMarkers();
    void removeList();

    bool shown(int word) const { return markerLine_.has(word) && markerLine_[word]->visible; }
    void show(int word);
    void markFound(int word);
    void startTurn(int word);
    void turnTiles(const std::vector<int>& ids, double degrees);
    void celebrate(const std::vector<int>& ids);

    engine::Runtime& runtime_;
    core::AudioManager& audioManager_;
    ParticleSystem& sparkles_;
    JsonDB jsondb_;

    std::string modeGame_;
    int maxWords_ = 0;
    WordList wordsToPlay_;
    core::Numbered<Run> places_;
    LetterGrid celula_;
    CellLayout layout_;

    core::Numbered<Tile> grid_;  // By cell id.
    core::Numbered<engine::Handle<engine::Line>> markerLine_;
    core::Numbered<engine::Handle<engine::Text>> listWords_;
    double fontSizeList_ = 0;
    engine::Handle<engine::Line> lineTouchControl_;

    engine::Vec2 initialTouchPoint_{-99, -99};
    bool first_ = false;  // A drag is under way.
    std::string wordToMatch_;
    std::vector<int> idPiece_;

    core::Numbered<bool> wordsFounded_ = core::Numbered<bool>(kSlots, false);
    core::Numbered<Turn> turns_;
    bool startSound_ = false;  // A find's sparkle and sound are due.
    int solvedWords_ = 0;
    engine::Subscription rotating_;
    engine::Scope scope_{runtime_};
};

}  // namespace words
