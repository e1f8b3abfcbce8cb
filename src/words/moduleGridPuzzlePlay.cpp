/*
 * Handles play on the finished board: drags become a selection, a selection or a hint becomes a
 * find, and a find gets a coloured mark and drops out of the word list. Three flags gate this.
 * `limited_` stops the highlight while the finger is beside the board, `animated_` refuses further
 * finds until `AnimatedPiece`, and `endGame_` stops the drags once no word is left.
 */
#include "core/functions/numbers.hpp"
#include "words/moduleGridPuzzle.hpp"
#include "words/rules/wordError.hpp"

namespace words {
namespace {

using core::SetColor;
using engine::Vec2;

constexpr double kMarkInset = 16;
constexpr double kMarkOpacity = 0.4;

constexpr engine::Size kDisplaySize{engine::kContentWidth, 220};
constexpr double kLineTop = 10;
constexpr int kColumnTexts = 20;
constexpr int kColumnRows = 5;
constexpr Vec2 kColumnMargin{50, 30};
// The rows share what the margins leave of the height: (220 - 60) / 5 = 32.
constexpr Vec2 kColumnPitch{280, (kDisplaySize.height - 2 * kColumnMargin.y) / kColumnRows};
constexpr engine::Placement kOutOfSight{.x = -1000, .anchorX = 0, .anchorY = 0};

}  // namespace

Cell Grid::CheckPosition(Vec2 point) {
    const Vec2 offset = point - layout_.origin;
    const bool left = offset.x < 0;
    const bool above = offset.y < 0;
    const bool right = offset.x >= layout_.width();
    const bool below = offset.y >= layout_.height();
    if (left && above) return {1, 1};
    if (right && below) return {layout_.gx, layout_.gy};

    // The far edges already count as outside: on a board 636 wide, an offset of 636 is beside it.
    limited_ = !(left || above || right || below);
    const Cell under = layout_.cellAt(point);
    const Cell nearest = layout_.clamped(under);
    return above || below ? Cell{under.column, nearest.row} : nearest;
}

void Grid::FirstSublinhado(Cell cell) {
    if (!endGame_ && limited_) startSelection(cell);
}

void Grid::MovedSublinhado(Cell cell) {
    if (!endGame_ && limited_) stretchSelection(cell);
}

std::optional<Find> Grid::Getword(const WordList& words) {
    if (animated_) return std::nullopt;
    // The words were hidden in capitals, so the host's list must be raised the same way to match.
    auto find = search_.match(ToUpper(words));
    // A miss leaves the grid unlocked, so the next drag can be matched at once.
    animated_ = find.has_value();
    return find;
}

std::optional<Find> Grid::ShowWord() {
    // With no word open, the draw below could not succeed.
    if (animated_ || RestWord() == 0) return std::nullopt;
    const int number = drawUntil([this] { return random().between(1, search_.hidden.size()); },
                                 [this](int word) { return search_.open(word); }, "no word is left to give away");
    // Counted as found at once, before the host has made or shown the mark.
    search_.hidden[number].word_Win = true;
    animated_ = true;
    return Find{number, search_.hidden[number].word};
}

void Grid::SetColorHit() {
    color_ = {
        SetColor(255, 0, 0),    SetColor(0, 255, 0),   SetColor(0, 0, 255),    SetColor(255, 255, 0),
        SetColor(0, 255, 255),  SetColor(255, 0, 255), SetColor(180, 20, 180), SetColor(128, 128, 128),
        SetColor(70, 194, 214), SetColor(50, 165, 75), SetColor(170, 30, 105), SetColor(192, 192, 192),
        SetColor(0, 128, 0),    SetColor(128, 0, 0),   SetColor(0, 0, 128),
    };
}

void Grid::SetHit(int word) {
    if (word <= 0) return;
    const double space = layout_.space;
    engine::Rect& mark = makeMark(word, {.height = space - kMarkInset, .radius = space / 4, .outline = 4});
    // Word 1 takes the first of the 15 colours, and word 16 takes it again, as 15 % 15 is 0. The
    // palette must not be empty.
    mark.color = color_[(word - 1) % color_.size()].withAlpha(kMarkOpacity);
    // Remembered for `AnimatedPiece`, which shows the mark of this word.
    idHit_ = word;
}

void Grid::AnimatedPiece() {
    animated_ = false;
    if (result_.contains(idHit_)) result_[idHit_]->visible = true;
}

void Grid::CreateDisplay() {
    backGroundDisplay_.remove();
    backGroundDisplay_ = group_.addRect(kDisplaySize, {.anchorX = 0, .anchorY = 0}, engine::Color::grey(0.5));
    backGroundDisplay_->moveTo(displayCorner());
}

// `SetTypeDisplay` must come first, since the kind decides which texts are made. In columns the
// old texts are replaced, so that all 20 have the new font and size, and they wait off screen
// until `showColumns` places them.
void Grid::SetLetterDisplay(const std::string& font, double size) {
    const std::string face = font.empty() ? engine::kSystemFont : font;
    if (inColumns()) {
        removeColumns();
        while (displayWord_.size() < kColumnTexts) displayWord_.append(group_.addText("", {face, size}, kOutOfSight));
    } else {
        makeLineText(face, size, {.x = engine::kCentre.x, .y = displayCorner().y + kLineTop, .anchorY = 0});
    }
}

bool Grid::CheckWordDisplay(const WordList& words) {
    const WordList capitals = ToUpper(words);
    const bool done = inColumns() ? showColumns(capitals) : showRestLine(capitals);
    // Stays true once set, until `Create` starts a new game.
    endGame_ |= done;
    return done;
}

void Grid::SetColorLetterDisplay(engine::Color color) {
    for (const auto& text : displayWord_) text->setColor(color);
    SetColorTextDisplay(color);
}

void Grid::SetColorTextDisplay(engine::Color color) {
    if (lineText_) lineText_->setColor(color);
}

void Grid::SetImageDisplay(const std::string& filename) {
    if (backGroundDisplay_) fillWithPicture(*backGroundDisplay_, filename);
}

void Grid::SetColorDisplay(engine::Color color) {
    if (backGroundDisplay_) backGroundDisplay_->color = color;
}

void Grid::SetAlphaDisplay(double alpha) {
    if (backGroundDisplay_) backGroundDisplay_->alpha = alpha;
}

// The words must come in the order that `Setwords` was given, since a word's place in this list is
// its number in `search_`. An empty list counts as done.
bool Grid::showColumns(const WordList& words) {
    // Before `SetLetterDisplay` has made the texts there is no room at all, and even one word
    // throws.
    if (words.size() > displayWord_.size()) {
        throw WordError("the list has room for {} words, not {}", displayWord_.size(), words.size());
    }
    bool done = true;
    for (int word = 1; word <= words.size(); ++word) {
        // Fills column by column: for word 7, 6 / 5 is 1 with remainder 1, so it stands in the
        // second column and second row, at (330, 62) from the panel's corner.
        const auto [column, row] = std::div(word - 1, kColumnRows);
        engine::Text& text = *displayWord_[word];
        text.setText(words[word]);
        text.moveTo(displayCorner() + kColumnMargin + Vec2{column * kColumnPitch.x, row * kColumnPitch.y});
        text.visible = search_.open(word);
        done &= !text.visible;
    }
    return done;
}

void Grid::removeColumns() {
    for (const auto& text : std::exchange(displayWord_, {})) text.remove();
}

}  // namespace words
