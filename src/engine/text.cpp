/*
 * Breaks a string into rows and aligns them in a centred box. Setters that affect the layout only
 * clear rows_, and rows() or localBounds() then has layOut() build it anew. Rows are placed in a
 * second pass, because without a wrap width the box is as wide as the widest row.
 */
#include "engine/text.hpp"

#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace engine {

double shareOfSlack(Align align) {
    switch (align) {
        case Align::left: return 0;
        case Align::centre: return 0.5;
        case Align::right: return 1;
    }
    return 0;
}

Text::Text(Runtime& runtime, std::string_view text, TextStyle style)
    : Object(runtime, Kind::text), text_(text), style_(std::move(style)) {
    rows_.reserve(1);
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The rows are views into text_, which has just changed, so they must not outlive the
    // assignment.
    rows_.clear();
}

void Text::setSize(double size) {
    style_.size = size;
    rows_.clear();
}

std::span<const Text::Row> Text::rows() const {
    layOut();
    return rows_;
}

Box Text::localBounds() const {
    layOut();
    return box_;
}

void Text::layOut() const {
    if (!rows_.empty()) return;
    // Runs at least once, so even an empty text gets one row. The search for the widest row needs
    // that, and so does the use of an empty rows_ as the sign that no layout exists.
    for (std::string_view rest = text_;;) {
        const std::size_t end = rest.find('\n');
        addParagraph(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }

    const double rowHeight = runtime().graphics.lineHeight(style_.font, style_.size);
    const double width = style_.wrapWidth > 0 ? style_.wrapWidth : std::ranges::max(rows_, {}, &Row::width).width;
    box_ = Box::centred({width, rowHeight * static_cast<double>(rows_.size())});
    double top = box_.top;
    for (Row& row : rows_) {
        row.topLeft = {box_.left + (width - row.width) * shareOfSlack(style_.align), top};
        top += rowHeight;
    }
}

void Text::addParagraph(std::string_view paragraph) const {
    do {
        const std::string_view row = paragraph.substr(0, fittingLength(paragraph));
        rows_.push_back({.text = row, .width = measure(row)});
        // Drops the spaces at the break, so "ab  cd" cut after "ab" goes on with "cd". When only
        // spaces are left, the search finds nothing and min() takes them all.
        paragraph.remove_prefix(std::min(paragraph.size(), paragraph.find_first_not_of(' ', row.size())));
    } while (!paragraph.empty());
}

// As many whole words as fit. A word that is wider than the row is cut, after one character at least.
std::size_t Text::fittingLength(std::string_view text) const {
    if (style_.wrapWidth <= 0) return text.size();
    std::size_t lastBreak = 0;
    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty(); length = text.size() - rest.size()) {
        // Here `length` still ends before the character just taken, so a break lies in front of
        // the first space of a run. If "ab cd" is too wide, lastBreak is 2 and the row is "ab".
        if (utf8::next(rest) == U' ' && length > 0 && text[length - 1] != ' ') lastBreak = length;
        if (length > 0 && measure(text.substr(0, text.size() - rest.size())) > style_.wrapWidth) {
            return lastBreak > 0 ? lastBreak : length;
        }
    }
    return length;
}

double Text::measure(std::string_view text) const {
    return runtime().graphics.textWidth(style_.font, style_.size, text);
}

}  // namespace engine
