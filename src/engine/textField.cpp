#include "engine/textField.hpp"

#include <numeric>

#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace engine {
namespace {

constexpr Color kLightGround = Color::hex(0xF5F8FF);
constexpr Color kDarkGround = Color::hex(0x0E1630);
constexpr Color kAccent = Color::hex(0x1E88FF);
constexpr Stroke kFocusedRim{3, kAccent};
constexpr Stroke kIdleRim{2, Color::hex(0x8493B8)};
constexpr double kPadding = 12;
constexpr double kCaretWidth = 2.5;
constexpr Frames kBlinkFrames = framesFor(500ms);
// No line needs more, and a clipboard may hold anything.
constexpr std::size_t kMostBytes = 1024;

bool isLight(Color color) {
    return 0.3 * color.r + 0.6 * color.g + 0.1 * color.b > 0.5;
}

// Valid UTF-8 without control characters, of at most `bytes`.
std::string printable(std::string_view text, std::size_t bytes = kMostBytes) {
    std::string kept;
    while (!text.empty() && kept.size() <= bytes) {
        const char32_t character = utf8::next(text);
        if (character >= U' ' && (character < 0x7F || character >= 0xA0)) kept += utf8::encode(character);
    }
    return std::string(utf8::truncate(kept, bytes));
}

}  // namespace

TextField::TextField(Runtime& runtime, Size size, TextStyle style) : Group(runtime), room_(size.width - 2 * kPadding) {
    frame_ = addRoundedRect(size, size.height / 5, {}, isLight(style.color) ? kDarkGround : kLightGround);
    const auto inside = addGroup();
    inside->clip = Box::centred({room_ + 2 * kCaretWidth, size.height});
    style.wrapWidth = 0;
    label_ = inside->addText("", std::move(style), {.anchorX = 0});
    caret_ = inside->addRect({kCaretWidth, std::min(label_->height(), 0.8 * size.height)}, {}, kAccent);
    moveCaret(0);

    onTouch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) takeFocus();
        if (touch.held() && focused()) moveCaret(indexAt(contentToLocal(touch.position).x));
        return true;
    });
    scope().listen(runtime.animations, [this] { showFocus(); });
}

void TextField::setText(std::string_view text) {
    // The caret keeps its distance from the end, so it stays put when a listener takes back what was just typed.
    const std::size_t afterCaret = utf8::length(this->text()) - caretIndex_;
    label_->setText(printable(text));
    const std::size_t length = utf8::length(this->text());
    moveCaret(length - std::min(afterCaret, length));
}

void TextField::takeFocus() {
    if (focused() || removed()) return;
    auto& focus = runtime().input.focus;
    if (focus) focus->releaseFocus();
    focus = Handle(std::static_pointer_cast<TextField>(shared_from_this()));
    moveCaret(caretIndex_);
    began.emit();
}

void TextField::releaseFocus() {
    if (!focused()) return;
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

void TextField::edit(std::string_view text) {
    changeAroundCaret(printable(text), "");
}

void TextField::type(std::string_view typed) {
    const std::string before(utf8::substr(text(), 0, caretIndex_));
    changeAroundCaret(before + printable(typed, kMostBytes - text().size()), utf8::substr(text(), caretIndex_));
}

void TextField::press(EditKey key) {
    if (!shown()) return;
    const std::size_t previous = caretIndex_ > 0 ? caretIndex_ - 1 : 0;
    const auto keep = [this](std::size_t before, std::size_t from) {
        changeAroundCaret(utf8::substr(text(), 0, before), utf8::substr(text(), from));
    };
    switch (key) {
        case EditKey::left: return moveCaret(previous);
        case EditKey::right: return moveCaret(caretIndex_ + 1);
        case EditKey::home: return moveCaret(0);
        case EditKey::end: return moveCaret(text().size());
        case EditKey::backspace: return keep(previous, caretIndex_);
        case EditKey::erase: return keep(caretIndex_, caretIndex_ + 1);
    }
}

void TextField::submit() {
    if (shown()) submitted.emit();
}

void TextField::changeAroundCaret(std::string_view before, std::string_view after) {
    const TextEdit change{text(), std::string(before).append(after)};
    if (!shown() || change.text == change.oldText) return;
    const std::size_t caretIndex = utf8::length(before);
    label_->setText(change.text);
    moveCaret(caretIndex);
    editing.emit(change);
}

// A text that fits is aligned; a longer one slides just far enough to keep the caret in view.
void TextField::moveCaret(std::size_t index) {
    caretIndex_ = std::min(index, utf8::length(text()));
    const double offset = offsetOf(caretIndex_);
    const double slack = room_ - label_->width();
    const double left = -room_ / 2;
    if (slack >= 0) {
        label_->x = left + slack * shareOfSlack(label_->style().align);
    } else {
        const double caretInView = std::clamp(label_->x, left - offset, left - offset + std::max(room_, 0.0));
        label_->x = std::clamp(caretInView, left + slack, left);
    }
    caret_->x = label_->x + offset;
    caretMovedAt_ = runtime().clock.frame();
    showFocus();
}

double TextField::offsetOf(std::size_t index) const {
    const TextStyle& style = label_->style();
    return runtime().graphics.textWidth(style.font, style.size, utf8::substr(text(), 0, index));
}

std::size_t TextField::indexAt(double localX) const {
    const std::size_t length = utf8::length(text());
    std::size_t index = 0;
    while (index < length && label_->x + std::midpoint(offsetOf(index), offsetOf(index + 1)) < localX) ++index;
    return index;
}

void TextField::showFocus() {
    frame_->stroke = focused() ? kFocusedRim : kIdleRim;
    caret_->visible = focused() && (runtime().clock.frame() - caretMovedAt_) / kBlinkFrames % 2 == 0;
}

}  // namespace engine
