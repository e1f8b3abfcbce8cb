/*
 * Runs a one-line text field: touches and keys become caret moves or edits, and signals report
 * them. Edits by the player pass through change(), which updates the label, emits `editing` and
 * restores the selection if a listener put the old text back. Caret and anchor are character
 * indices, and moveCaret() turns them into positions. The focus is a single handle in the
 * runtime's input, so fields compare themselves with it instead of keeping a flag.
 */
#include "engine/textField.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <tuple>
#include <vector>

#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace engine {
namespace {

constexpr Color kLightGround = Color::hex(0xF5F8FF);
constexpr Color kDarkGround = Color::hex(0x0E1630);
constexpr Color kAccent = Color::hex(0x1E88FF);
// Pale under dark text and deep under light text, so that what is selected reads as well as the rest.
constexpr Color kSelectedOnLight = Color::hex(0xB4D5FF);
constexpr Color kSelectedOnDark = Color::hex(0x2D5AA0);
constexpr Stroke kFocusedRim{3, kAccent};
constexpr Stroke kIdleRim{2, Color::hex(0x8493B8)};
constexpr double kPadding = 12;
constexpr double kCaretWidth = 2.5;
constexpr Frames kBlinkFrames = framesFor(500ms);
// No line needs more, and a clipboard may hold anything.
constexpr std::size_t kMostBytes = 1024;

bool isLight(Color color) {
    // The weights add up to 1, so 0.5 is the middle when the components run from 0 to 1.
    return 0.3 * color.r + 0.6 * color.g + 0.1 * color.b > 0.5;
}

// Valid UTF-8 without control characters, of at most `bytes`.
std::string printable(std::string_view text, std::size_t bytes = kMostBytes) {
    std::string kept;
    // May run one character past the limit, which truncate() then takes back. The bound also ends
    // the walk early on a huge text.
    while (!text.empty() && kept.size() <= bytes) {
        const char32_t character = utf8::next(text);
        // Leaves out the control characters below the space and those from 0x7F to 0x9F.
        if (character >= U' ' && (character < 0x7F || character >= 0xA0)) kept += utf8::encode(character);
    }
    return std::string(utf8::truncate(kept, bytes));
}

// A double click selects a run of one of these.
enum class Run { space, word, sign };

Run runOf(std::string_view character) {
    const auto byte = static_cast<unsigned char>(character.front());
    // Only the first byte counts: a character outside ASCII starts at 0x80 or above and is taken
    // as part of a word.
    if (byte == ' ') return Run::space;
    return std::isalnum(byte) || byte >= 0x80 ? Run::word : Run::sign;
}

}  // namespace

TextField::TextField(Runtime& runtime, Size size, TextStyle style) : Group(runtime), room_(size.width - 2 * kPadding) {
    const bool lightText = isLight(style.color);
    frame_ = addRoundedRect(size, size.height / 5, {}, lightText ? kDarkGround : kLightGround);
    const auto inside = addGroup();
    // Wider than the text's room by a caret's width on each side, so that a caret at either end is
    // not cut off.
    inside->clip = Box::centred({room_ + 2 * kCaretWidth, size.height});
    style.wrapWidth = 0;
    selected_ = inside->addRect({}, {.anchorX = 0}, lightText ? kSelectedOnDark : kSelectedOnLight);
    label_ = inside->addText("", std::move(style), {.anchorX = 0});
    // The label is still empty, but an empty text has one row and so a height to measure.
    const double lineHeight = std::min(label_->height(), 0.8 * size.height);
    caret_ = inside->addRect({kCaretWidth, lineHeight}, {}, kAccent);
    selected_->size.height = lineHeight;
    // Places the label, caret and selection and sets the rim, so it has to come after all four are
    // made.
    moveCaret(0);

    onTouch([this](const TouchEvent& touch) {
        touched(touch);
        return true;
    });
    // Keeps the caret blinking while nothing else happens in the field.
    scope().listen(runtime.animations, [this] { showFocus(); });
}

void TextField::setText(std::string_view text) {
    label_->setText(printable(text));
    // moveCaret() brings the index back to the end if a listener's text is shorter.
    moveCaret(changing_ ? caretIndex_ : utf8::length(this->text()));
}

void TextField::takeFocus() {
    if (removed()) return;
    if (!focused()) {
        auto& focus = runtime().input.focus;
        // The old field lets go first, so its `ended` is heard before this field's `began`.
        if (focus) focus->releaseFocus();
        focus = Handle(std::static_pointer_cast<TextField>(shared_from_this()));
        began.emit();
    }
    anchor_ = 0;
    moveCaret(utf8::length(text()), /*select=*/true);
}

void TextField::releaseFocus() {
    if (!focused()) return;
    // Cleared before showFocus() and `ended`, so that both find the field without focus.
    runtime().input.focus = {};
    showFocus();
    ended.emit();
}

bool TextField::focused() const {
    const auto& focus = runtime().input.focus;
    return focus && &*focus == this;
}

bool TextField::takesTyping() const {
    return focused() && shown() && !runtime().alerts.current();
}

bool TextField::shown() const {
    for (const Object* object = this; object; object = object->parent()) {
        if (!object->visible || object->removed()) return false;
    }
    return true;
}

TextField::Span TextField::selection() const {
    // The anchor may lie after the caret: anchor 5 and caret 2 give {2, 5}.
    return std::minmax(anchor_, caretIndex_);
}

std::string TextField::selectedText() const {
    const auto [from, to] = selection();
    return std::string(utf8::substr(text(), from, to - from));
}

void TextField::edit(std::string_view text) {
    const std::string whole = printable(text);
    change(whole, utf8::length(whole));
}

void TextField::type(std::string_view typed) {
    const auto [from, to] = selection();
    // The selection's bytes are freed for the new text: 1000 bytes with 10 selected keep 990 and
    // leave room for 34. The label's text never exceeds kMostBytes, so the subtraction below
    // cannot wrap.
    const std::size_t kept = text().size() - utf8::substr(text(), from, to - from).size();
    const std::string inserted = printable(typed, kMostBytes - kept);
    // Input with nothing printable in it leaves the selection alone.
    if (!inserted.empty()) replace({from, to}, inserted);
}

void TextField::press(EditKey key, bool select) {
    if (!shown()) return;
    const auto [from, to] = selection();
    const bool selecting = from != to;
    switch (key) {
        case EditKey::left:
            // Without `select`, an arrow key ends a selection at its near edge instead of moving
            // on. The min() keeps an index of 0 from wrapping round.
            return moveCaret(selecting && !select ? from : caretIndex_ - std::min<std::size_t>(caretIndex_, 1), select);
        case EditKey::right: return moveCaret(selecting && !select ? to : caretIndex_ + 1, select);
        case EditKey::home: return moveCaret(0, select);
        case EditKey::end: return moveCaret(utf8::length(text()), select);
        case EditKey::backspace:
            // With the caret at 3 this removes {2, 3}. At 0 the span is empty, and change() then
            // sees equal texts and emits nothing.
            return replace(selecting ? Span{from, to} : Span{from - std::min<std::size_t>(from, 1), from}, "");
        // At the end of the text the span covers no character, so nothing changes.
        case EditKey::erase: return replace(selecting ? Span{from, to} : Span{from, from + 1}, "");
    }
}

void TextField::selectAll() {
    if (!shown()) return;
    anchor_ = 0;
    moveCaret(utf8::length(text()), /*select=*/true);
}

void TextField::submit() {
    if (shown()) submitted.emit();
}

void TextField::replace(Span span, std::string_view text) {
    const std::string before(utf8::substr(this->text(), 0, span.first));
    // The caret ends up behind the inserted text, or where the removed text began.
    change(before + std::string(text) + std::string(utf8::substr(this->text(), span.second)),
           utf8::length(before) + utf8::length(text));
}

void TextField::change(std::string text, std::size_t caretIndex) {
    const TextEdit change{this->text(), std::move(text)};
    if (!shown() || change.text == change.oldText) return;
    // Kept as anchor and caret, not in sorted order, so that a selection made backwards is
    // restored that way.
    const Span before{anchor_, caretIndex_};
    label_->setText(change.text);
    moveCaret(caretIndex);
    // Lets setText() tell a listener's correction from a call by the program, and so keep the
    // caret in place.
    changing_ = true;
    editing.emit(change);
    changing_ = false;
    // A listener that took the change back leaves the field as it was, selection and all.
    if (this->text() == change.oldText) {
        anchor_ = before.first;
        moveCaret(before.second, /*select=*/true);
    }
}

// A finger drags the caret, where a mouse drags a selection. A double click's drag keeps its word.
void TextField::touched(const TouchEvent& touch) {
    const bool pressed = touch.phase == TouchPhase::began;
    // Taking the focus selects the whole text. For a single press, the moveCaret() at the end
    // undoes that at once.
    if (pressed) takeFocus();
    // Asked again after takeFocus(), since a listener of `began` may have given the focus away.
    if (!touch.held() || !focused()) return;
    const double x = contentToLocal(touch.position).x;
    if (touch.clicks >= 2) {
        if (!pressed) return;
        std::tie(anchor_, caretIndex_) = wordAt(x);
        return moveCaret(caretIndex_, /*select=*/true);
    }
    // A touch that counts no clicks never selects; the caret just follows it.
    moveCaret(indexAt(x), /*select=*/!pressed && touch.clicks > 0);
}

// A text that fits is aligned; a longer one slides just far enough to keep the caret in view.
void TextField::moveCaret(std::size_t index, bool select) {
    const std::size_t length = utf8::length(text());
    caretIndex_ = std::min(index, length);
    // A kept anchor is clamped too, as the text may have become shorter.
    anchor_ = select ? std::min(anchor_, length) : caretIndex_;
    const double offset = offsetOf(caretIndex_);
    const double slack = room_ - label_->width();
    const double left = -room_ / 2;
    if (slack >= 0) {
        label_->x = left + slack * shareOfSlack(label_->style().align);
    } else {
        // With room 100, text 160 and the caret at offset 130, the label may lie from -180 to -80.
        // Coming from -50 it moves to -80, which puts the caret at 50, the right edge. The max()
        // keeps the upper bound from falling below the lower one.
        const double caretInView = std::clamp(label_->x, left - offset, left - offset + std::max(room_, 0.0));
        // Closes the gap that would otherwise open at an end, for example after characters were
        // removed.
        label_->x = std::clamp(caretInView, left + slack, left);
    }
    caret_->x = label_->x + offset;
    const auto [from, to] = selection();
    selected_->x = label_->x + offsetOf(from);
    selected_->size.width = offsetOf(to) - offsetOf(from);
    // Restarts the blinking, so the caret is visible right after a move.
    caretMovedAt_ = runtime().clock.frame();
    showFocus();
}

double TextField::offsetOf(std::size_t index) const {
    const TextStyle& style = label_->style();
    return runtime().graphics.textWidth(style.font, style.size, utf8::substr(text(), 0, index));
}

// The point goes to the nearer side of a character: between offsets 10 and 20, a point at 14 falls
// before it and one at 16 after it.
std::size_t TextField::indexAt(double localX) const {
    const std::size_t length = utf8::length(text());
    std::size_t index = 0;
    while (index < length && label_->x + std::midpoint(offsetOf(index), offsetOf(index + 1)) < localX) ++index;
    return index;
}

// The run of letters, of spaces or of signs that holds the character under the point, or the last one.
TextField::Span TextField::wordAt(double localX) const {
    const std::vector<std::string> characters = utf8::characters(text());
    if (characters.empty()) return {0, 0};
    std::size_t under = 0;
    while (under + 1 < characters.size() && label_->x + offsetOf(under + 1) <= localX) ++under;
    const Run run = runOf(characters[under]);
    std::size_t from = under;
    std::size_t to = under + 1;
    while (from > 0 && runOf(characters[from - 1]) == run) --from;
    while (to < characters.size() && runOf(characters[to]) == run) ++to;
    // `to` is one past the run: in "go on!", a point on the "n" gives {3, 5}.
    return {from, to};
}

void TextField::showFocus() {
    const bool selecting = anchor_ != caretIndex_;
    frame_->stroke = focused() ? kFocusedRim : kIdleRim;
    selected_->visible = focused() && selecting;
    // Visible for kBlinkFrames frames after a move, then hidden for as many, and so on.
    caret_->visible = focused() && !selecting && (runtime().clock.frame() - caretMovedAt_) / kBlinkFrames % 2 == 0;
}

}  // namespace engine
