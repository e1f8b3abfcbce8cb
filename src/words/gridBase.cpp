/*
 * Builds and updates the shapes of a word-search board in one group, next to the letters, hidden
 * words and selection in search_. makeBoard comes first, since it sets the layout and the letter
 * grid that the other steps read; makeLetters then adds its texts in the same cell order as the
 * shapes. The highlight and the marks are both bars from makeBar, which layBar stretches between
 * two cells. A drag runs through startSelection, stretchSelection and EndedSublinhado.
 */
#include "words/gridBase.hpp"

#include "core/functions/angles.hpp"
#include "words/rules/wordError.hpp"

namespace words {
namespace {

using engine::Vec2;

constexpr double kCellGap = 2;
constexpr double kCellOutline = 2;
constexpr double kBarInset = 6;  // How much shorter than its cells a bar is.
constexpr double kLineWidth = 600;

}  // namespace

void GridBase::EndedSublinhado() {
    if (sublinhado_) sublinhado_->visible = false;
}

void GridBase::makeBoard(const CellLayout& layout, double cellRadius, const BarStyle& highlight) {
    LetterGrid letters(layout.gx, layout.gy);
    removeBoard();
    layout_ = layout;
    // Put in only after removeBoard, which resets search_ as a whole and would wipe the new
    // letters.
    search_.texto = std::move(letters);

    const double side = layout.space - kCellGap;
    for (const Cell cell : search_.texto.cells()) {
        const auto shape = group_.addRoundedRect({side, side}, cellRadius, {}, engine::kBlack);
        shape->moveTo(layout.centre(cell));
        shape->stroke.width = kCellOutline;
        celula_.append(shape);
    }
    sublinhado_ = makeBar(highlight);
}

void GridBase::makeLetters(const std::string& font, double size) {
    removeLetters();
    for (const Cell cell : search_.texto.cells()) {
        const auto letter = group_.addText(search_.texto[cell], {font, size});
        letter->moveTo(layout_.centre(cell));
        celulaTexto_.append(letter);
    }
}

engine::Rect& GridBase::makeMark(int word, const BarStyle& style) {
    if (!search_.hidden.has(word)) throw WordError("there is no word {} to mark", word);
    const Run& run = search_.hidden[word].run;
    const auto mark = makeBar(style);
    layBar(*mark, run.first, run.last());
    // A word marked a second time keeps only the new mark; the old one leaves the group here.
    std::exchange(result_[word], mark).remove();

    // The highlight goes up before the letters, so that the letters end above both it and the new
    // mark.
    sublinhado_->toFront();
    for (const auto& letter : celulaTexto_) letter->toFront();
    return *mark;
}

void GridBase::makeLineText(const std::string& font, double size, const engine::Placement& placement) {
    lineText_.remove();
    const engine::TextStyle style{.font = font, .size = size, .wrapWidth = kLineWidth, .align = engine::Align::centre};
    // This text stands until showRestLine puts the list of words in its place.
    lineText_ = group_.addText("Hello World", style, placement);
}

bool GridBase::showRestLine(const WordList& words) {
    // Worked out even when there is no text to show it in, because the answer depends on it.
    const std::string line = search_.restLine(words);
    if (lineText_) lineText_->setText(line);
    return line.empty();
}

void GridBase::removeBoard() {
    for (const auto& shape : std::exchange(celula_, {})) shape.remove();
    for (const auto& [word, mark] : std::exchange(result_, {})) mark.remove();
    removeLetters();
    sublinhado_.remove();
    backGroundDisplay_.remove();
    lineText_.remove();
    search_ = {};
}

void GridBase::startSelection(Cell cell) {
    // With no board there is no highlight, and the drag is ignored.
    if (!sublinhado_) return;
    search_.selection.start = cell;
    sublinhado_->visible = true;
    sublinhado_->size.width = layout_.space - kBarInset;
    sublinhado_->moveTo(layout_.centre(cell));
}

void GridBase::stretchSelection(Cell cell) {
    if (!sublinhado_) return;
    search_.selection.stretchTo(cell);
    layBar(*sublinhado_, search_.selection.start, cell);
}

engine::Handle<engine::Rect> GridBase::makeBar(const BarStyle& style) {
    // The bar starts hidden and as wide as it is high; its length comes from layBar or
    // startSelection, and whoever wants it seen must show it.
    auto bar = group_.addRoundedRect({style.height, style.height}, style.radius, {.visible = false}, style.color);
    bar->stroke.width = style.outline;
    return bar;
}

void GridBase::layBar(engine::Rect& bar, Cell from, Cell to) const {
    const Vec2 start = layout_.centre(from);
    const Vec2 end = layout_.centre(to);
    const double overhang = layout_.space - kBarInset;
    bar.moveTo((start + end) * 0.5);
    // The length is the diagonal of the box around the line, less the inset. With a space of 50
    // the overhang is 44, so centres 150 apart in a row give hypot(194, 44) - 6, about 193.
    bar.size.width = std::hypot(std::abs(end.x - start.x) + overhang, std::abs(end.y - start.y) + overhang) - kBarInset;
    bar.rotation = core::CalcAngle(start, end);
}

void GridBase::removeLetters() {
    for (const auto& letter : std::exchange(celulaTexto_, {})) letter.remove();
}

}  // namespace words
