/*
 * Puts a playable word-search grid together from the parts in GridBase. Create must come first, as
 * it makes the cells and the texts that showLetters writes to. Clear, Setworks and CompleteWorks
 * change the letters in search_ and then call showLetters to bring the screen level with them.
 * Once Display finds no word left, win_ stops the drag methods until the next Create.
 */
#include "words/moduleGrid.hpp"

#include "core/functions/numbers.hpp"
#include "words/rules/gridRules.hpp"
#include "words/rules/wordError.hpp"

namespace words {
namespace {

using engine::Vec2;

constexpr double kHighlightInset = 6;
constexpr engine::Color kHighlight = core::SetColor(0, 255, 0).withAlpha(0.5);
constexpr double kMarkInset = 13;
constexpr double kLetterPercent = 70;  // Of the cell pitch.

constexpr engine::Size kDisplaySize{620, 200};
constexpr Vec2 kDisplayMargin{10, 20};  // Around the list's background, and again inside it.
constexpr double kListTextSize = 32;

}  // namespace

void FirstGrid::Create(double x, double y, int gx, int gy, double space) {
    // Checked before makeBoard, which would already have taken the old board away.
    if (space <= 0) throw WordError("cells cannot be {} points apart", space);
    makeBoard({{x, y}, gx, gy, space}, space / 6,
              {.height = space - kHighlightInset, .radius = space / 3, .color = kHighlight, .outline = 4});
    makeLetters(engine::kSystemFont, space * kLetterPercent / 100);

    // Reads the height of the layout that makeBoard has just set. With y at 100 and a height of
    // 400, the background's corner is at (10, 520) and the text's at (20, 540).
    const Vec2 corner = Vec2{0, y + layout_.height()} + kDisplayMargin;
    backGroundDisplay_ =
        group_.addRoundedRect(kDisplaySize, space / 3, engine::cornerAt(corner), engine::Color::grey(0.5));
    makeLineText(engine::kSystemFont, kListTextSize, engine::cornerAt(corner + kDisplayMargin));
    win_ = false;
}

void FirstGrid::Clear() {
    search_.texto.clear();
    showLetters();
}

void FirstGrid::Setworks(const WordList& words, std::string_view difficulty) {
    const auto directions = directionsOf(difficulty);
    // Thrown before anything is hidden, so an unknown difficulty leaves the grid as it was.
    if (directions.empty()) throw WordError("there is no difficulty \"{}\"", difficulty);
    search_.hidden = hideAtRandom(search_.texto, words, directions, random());
    showLetters();
}

void FirstGrid::CompleteWorks(std::string_view kind) {
    // "number" in upper or lower case gives the digits 0 to 9; any other kind gives the letters A
    // to F.
    const bool digits = engine::utf8::lower(kind) == "number";
    search_.texto.fill(digits ? '0' : 'A', digits ? '9' : 'F', random());
    showLetters();
}

void FirstGrid::FirstSublinhado(Cell cell) {
    if (!win_) startSelection(cell);
}

void FirstGrid::MovedSublinhado(Cell cell) {
    if (!win_) stretchSelection(cell);
}

void FirstGrid::SetHit(int word) {
    // Shades run from 0.1 to 1.0 in tenths, so a mark is never pure black.
    const auto drawShade = [this] { return random().between(1, 10) / 10.0; };
    const engine::Color color{drawShade(), drawShade(), drawShade()};
    const double space = layout_.space;
    // makeMark hands the bar back hidden, so it is shown here.
    makeMark(word, {.height = space - kMarkInset, .radius = space / 3, .color = color, .outline = 3}).visible = true;
}

bool FirstGrid::Display(const WordList& words) {
    const bool done = showRestLine(words);
    // Once won, the grid stays won, even if a later call lists words that are still to be found.
    win_ |= done;
    return done;
}

void FirstGrid::showLetters() {
    const LetterGrid& letters = search_.texto;
    for (const Cell cell : letters.cells()) celulaTexto_[letters.idOf(cell)]->setText(letters[cell]);
}

}  // namespace words
