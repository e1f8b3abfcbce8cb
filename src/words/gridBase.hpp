#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/runtime.hpp"
#include "words/rules/wordSearch.hpp"

namespace words {

/// What both generations of the word-search grid are made of: cells, letters, the highlight that follows a drag, and
/// the marks over found words. A grid hears no touches itself; its host forwards them.
class GridBase {
public:
    /// Hides the highlight. The selection stays, to be read.
    void EndedSublinhado();

    const WordSearch& search() const { return search_; }
    const CellLayout& layout() const { return layout_; }

protected:
    /// A rounded bar along a line of cells.
    struct BarStyle {
        double height = 0;
        double radius = 0;
        engine::Color color;
        double outline = 0;
    };

    /// The group must outlive the grid.
    explicit GridBase(engine::Group& group) : group_(group) {}
    ~GridBase() = default;

    engine::Random& random() const { return group_.runtime().random; }

    /// Starts an empty board in place of whatever the grid showed: its cells, and above them the hidden highlight.
    void makeBoard(const CellLayout& layout, double cellRadius, const BarStyle& highlight);
    void makeLetters(const std::string& font, double size);
    /// Throws WordError when there is no such word.
    engine::Rect& makeMark(int word, const BarStyle& style);
    /// The word list in one line, which wraps.
    void makeLineText(const std::string& font, double size, const engine::Placement& placement);
    /// Lists the words that are still to be found, and says whether there is none.
    bool showRestLine(const WordList& words);
    void removeBoard();

    void startSelection(Cell cell);
    void stretchSelection(Cell cell);

    engine::Group& group_;
    CellLayout layout_;
    WordSearch search_;

    core::Numbered<engine::Handle<engine::Rect>> celula_;       ///< By cell id.
    core::Numbered<engine::Handle<engine::Text>> celulaTexto_;  ///< By cell id.
    engine::Handle<engine::Rect> sublinhado_;                   ///< The highlight.
    std::map<int, engine::Handle<engine::Rect>> result_;        ///< The marks, by word.
    engine::Handle<engine::Rect> backGroundDisplay_;
    engine::Handle<engine::Text> lineText_;

private:
    engine::Handle<engine::Rect> makeBar(const BarStyle& style);
    void layBar(engine::Rect& bar, Cell from, Cell to) const;
    void removeLetters();
};

}  // namespace words
