/*
 * Draws one level's score table, column by column, with the reported time above it, and opens a
 * text field over the name when risk_.pos is a row of the table. viewList clears the earlier view
 * and builds everything anew. sair_ is set at once when there is no name to ask for, or else when
 * the field ends and the name is stored and saved.
 */
#include <array>

#include "core/functions/numbers.hpp"
#include "engine/utf8.hpp"
#include "online/moduleHiScore.hpp"

namespace online {
namespace {

constexpr double kUsualFontSize = 32;
constexpr engine::Color kHighlight = core::SetColor(255, 255, 0);
constexpr double kFieldWidth = 250;
// Counted in bytes of UTF-8, not in letters: an accented letter such as é takes two, so ten of
// them fill a name.
constexpr std::size_t kMostNameBytes = 20;

// In line heights, and a line is as high as the font's size.
constexpr double kLetterSize = 0.8;
constexpr double kReportedTimeRise = 1.3;
constexpr double kFieldHeight = 0.9;
constexpr double kFieldLetterSize = 0.6;
constexpr double kWordGap = 0.25;

struct Cell {
    std::string text;
    double gapBefore = 0;
};

// Must match the list in cellsOf, since a shorter list would leave blank columns at the end.
constexpr std::size_t kCellsInRow = 7;

std::array<Cell, kCellsInRow> cellsOf(int slot, const hiScore::Entry& entry) {
    const auto [minutes, seconds] = hiScore::display(entry.value);
    // Slot 3 with minutes "1", seconds "20" and the name "Ana" reads 3 - 1.20 : Ana, where the
    // point and the seconds have no gap before them.
    return {{{std::to_string(slot)},
             {"-", kWordGap},
             {minutes, kWordGap},
             {"."},
             {seconds},
             {":", kWordGap},
             {entry.name, kWordGap}}};
}

}  // namespace

void hiScore::loadFont(std::string font, double size) {
    pathFont_ = font.empty() ? engine::kSystemFont : std::move(font);
    sizeFont_ = size > 0 ? size : kUsualFontSize;
}

void hiScore::viewList(double x, double y, engine::Group& group) {
    const Level& level = currentLevel();
    clearView();
    win_ = group.addGroup({.x = x, .y = y});
    const core::Numbered<Label> names = drawRows(level);
    drawReportedTime();
    if (names.has(risk_.pos)) {
        askName(group, names[risk_.pos]);
    } else {
        sair_ = true;
    }
}

hiScore::Label hiScore::addLabel(std::string_view text, engine::Vec2 at) const {
    Label label = core::newText(*win_, text, engine::Vec2{}, pathFont_, kLetterSize * sizeFont_);
    // With the anchor on the left edge, x plus the width is the right edge, which the drawing
    // methods use to place the next text.
    label->anchorx(0);
    label->moveTo(at);
    return label;
}

// Each column is as wide as its widest text. Gives the last one, which holds the names.
core::Numbered<hiScore::Label> hiScore::drawRows(const Level& level) const {
    core::Numbered<Label> labels;
    double right = 0;
    for (std::size_t column = 0; column < kCellsInRow; ++column) {
        // Starting afresh for each column leaves only the names in the result.
        labels = {};
        const double left = right;
        // Rows run from 1 to max_ - 1.
        for (int slot = 1; slot < max_; ++slot) {
            const auto [text, gapBefore] = cellsOf(slot, level[slot])[column];
            const Label label = addLabel(text, {left + gapBefore * sizeFont_, (slot - 1) * sizeFont_});
            // left stays put while right grows to the widest text. If the first column ends at 20
            // and the font's size is 32, the second starts at 20 + 0.25 * 32 = 28 in every row.
            right = std::max(right, label->x + label->width());
            labels.append(label);
        }
    }
    return labels;
}

void hiScore::drawReportedTime() const {
    const auto [minutes, seconds] = display(atual_);
    double right = 0;
    for (const auto& [text, gapBefore] : {Cell{translate_.tempo}, {":"}, {minutes, kWordGap}, {"."}, {seconds}}) {
        const Label label = addLabel(text, {right + gapBefore * sizeFont_, -kReportedTimeRise * sizeFont_});
        label->setFillColor(kHighlight);
        right = label->x + label->width();
    }
}

void hiScore::askName(engine::Group& group, const Label& name) {
    fieldName_ =
        group.add<engine::TextField>(engine::Size{kFieldWidth, kFieldHeight * sizeFont_},
                                     engine::TextStyle{pathFont_, kFieldLetterSize * sizeFont_, engine::kBlack});
    // The field lies in the owner's group but the label in win_, so the table's position is added.
    // Half the field's width makes up for the label's anchor on its left edge.
    fieldName_->moveTo(win_->position() + name->position() + engine::Vec2{kFieldWidth / 2, 0});
    fieldName_->takeFocus();

    engine::Scope& whileAsking = fieldName_->scope();
    // Submitting only gives up the focus; storing the name is left to the listener on ended.
    whileAsking.listen(fieldName_->submitted, [this] { fieldName_->releaseFocus(); });
    // The slot is copied, so a later change of risk_ cannot send the name to another row.
    whileAsking.listen(fieldName_->ended, [this, name, slot = risk_.pos] {
        Entry& entry = currentLevel()[slot];
        entry.name = engine::utf8::truncate(fieldName_->text(), kMostNameBytes);
        name->text(entry.name);
        sair_ = true;
        fieldName_.remove();
        saveGameData();
    });
}

void hiScore::clearView() {
    // The field is no child of win_, so it has to be removed separately.
    fieldName_.remove();
    win_.remove();
}

}  // namespace online
