/*
 * Turns the player's drag into found words and keeps track of what was found. FirstWord fixes
 * where a drag starts, CheckWords compares the cells it covers with the word list on each move,
 * and EndWord takes the drag line away. A match goes through markFound and startTurn at once,
 * while the marker line, which is what CheckEndGame counts, may wait until RotateEffect has
 * finished the spin.
 */
#include "core/functions/numbers.hpp"
#include "words/modulePuzzle.hpp"

namespace words {
namespace {

using engine::Vec2;

constexpr engine::Color kFoundInk = core::SetColor(255, 0, 0);
constexpr engine::Color kDragColor = core::SetColor(0, 255, 0).withAlpha(0.3);
constexpr double kDragInset = 6;  // How much narrower than a tile the drag line is.
// Has to divide kFullTurn, as the last step must leave the tiles upright: 12 frames bring them to
// 360, and a 13th ends the turn.
constexpr int kDegreesPerFrame = 30;
constexpr int kFullTurn = 360;

}  // namespace

void PuzzleBoard::FirstWord(Vec2 point) {
    if (gameStop || first_) return;
    initialTouchPoint_ = point;
    first_ = true;
}

void PuzzleBoard::CheckWords(Vec2 point) {
    if (gameStop || grid_.empty()) return;
    // Clamping lets a drag that strays off the board still count as reaching the nearest edge
    // cell.
    const Cell start = layout_.clamped(layout_.cellEndingAt(initialTouchPoint_));
    const auto run = Run::between(start, layout_.clamped(layout_.cellEndingAt(point)));
    wordToMatch_ = run ? celula_.read(*run) : "";
    idPiece_ = run ? celula_.idsOf(*run) : std::vector<int>();

    Vec2 lineStart = layout_.centre(start);
    for (int word = 1; word <= wordsToPlay_.size(); ++word) {
        if (shown(word) || !spells(wordToMatch_, wordsToPlay_[word])) continue;
        markFound(word);
        startTurn(word);
        // In a classic game the marker waits for the spin to end, so until then the word still
        // counts as hidden.
        if (modeGame_ != kClassic) show(word);
        // The same drag may go on to a word that begins here.
        initialTouchPoint_ = lineStart = point;
    }
    MarkLine(lineStart, point);
}

void PuzzleBoard::EndWord() {
    if (gameStop) return;
    first_ = false;
    lineTouchControl_.remove();
}

void PuzzleBoard::MarkLine(Vec2 from, Vec2 to) {
    lineTouchControl_.remove();
    lineTouchControl_ = runtime_.stage().addLine(from, to, {layout_.space - kDragInset, kDragColor});
}

void PuzzleBoard::RotateEffect() {
    for (int word = 1; word <= turns_.size(); ++word) {
        Turn& turn = turns_[word];
        if (turn.ids.empty()) continue;
        if (turn.count < kFullTurn) {
            turn.count += kDegreesPerFrame;
            // Finds made since the last frame share this one flag, hence one sparkle and one
            // sound.
            if (std::exchange(startSound_, false)) celebrate(turn.ids);
            turnTiles(turn.ids, turn.count);
        } else {
            turn = {};
            show(word);
        }
    }
}

bool PuzzleBoard::CheckEndGame() {
    if (gameStop) return false;
    solvedWords_ = 0;
    for (int word = 1; word <= wordsToPlay_.size(); ++word) solvedWords_ += shown(word) ? 1 : 0;
    return solvedWords_ == wordsToPlay_.size();
}

void PuzzleBoard::EndGame() {
    for (int word = 1; word <= wordsToPlay_.size(); ++word) {
        markFound(word);
        show(word);
    }
}

std::optional<int> PuzzleBoard::ClearOneWord() {
    std::vector<int> hidden;
    for (int word = 1; word <= wordsToPlay_.size(); ++word) {
        if (!shown(word)) hidden.push_back(word);
    }
    if (hidden.empty()) return std::nullopt;

    const int word = runtime_.random.pick(hidden);
    markFound(word);
    show(word);
    return word;
}

void PuzzleBoard::show(int word) {
    if (markerLine_.has(word)) markerLine_[word]->visible = true;
}

void PuzzleBoard::markFound(int word) {
    SetWordColor(word, kFoundInk);
    wordsFounded_[word] = true;
}

void PuzzleBoard::startTurn(int word) {
    // A word found again elsewhere in mid-turn must not leave its first tiles askew.
    turnTiles(std::exchange(turns_[word].ids, idPiece_), 0);
    startSound_ = true;
}

void PuzzleBoard::turnTiles(const std::vector<int>& ids, double degrees) {
    for (const int id : ids) grid_[id].square->rotation = grid_[id].txt->rotation = degrees;
}

void PuzzleBoard::celebrate(const std::vector<int>& ids) {
    // Taking the maximum before subtracting keeps the unsigned index from wrapping: 5 tiles give
    // index 1, and a single tile gives 0.
    const std::size_t middle = std::max<std::size_t>(1, ids.size() / 2) - 1;
    sparkles_.ShowParticle(grid_[ids[middle]].square->position());
    audioManager_.PlaySound("rotate");
}

}  // namespace words
