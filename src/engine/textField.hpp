#pragma once

#include <string>
#include <string_view>

#include "engine/group.hpp"

namespace engine {

/// The player changed a field's text. A listener may put another text there with `setText`.
struct TextEdit {
    std::string oldText;
    std::string text;
};

/// The keys that move a field's caret or take a character away.
enum class EditKey { left, right, home, end, backspace, erase };

/// A one-line text field, centred on its position. A touch gives it the keyboard.
/// Its ground is light under dark text, and dark under light text.
class TextField : public Group {
public:
    TextField(Runtime& runtime, Size size, TextStyle style);

    const std::string& text() const { return label_->text(); }
    /// Raises no event.
    void setText(std::string_view text);

    void takeFocus();
    void releaseFocus();
    bool focused() const;
    /// It has the focus, is shown, and no alert is in the way.
    bool takesTyping() const;

    // What the keyboard does. A field that is hidden or removed ignores it.
    /// Changes the whole text as the player would.
    void edit(std::string_view text);
    /// Inserts at the caret, leaving out line breaks and other control characters.
    void type(std::string_view typed);
    void press(EditKey key);
    /// Presses the return key.
    void submit();

    WidgetSignal<> began{*this};
    WidgetSignal<TextEdit> editing{*this};
    WidgetSignal<> submitted{*this};
    /// The field lost the focus.
    WidgetSignal<> ended{*this};

private:
    bool shown() const;
    void changeAroundCaret(std::string_view before, std::string_view after);
    void moveCaret(std::size_t index);
    double offsetOf(std::size_t index) const;
    std::size_t indexAt(double localX) const;
    void showFocus();

    Handle<Rect> frame_;
    Handle<Text> label_;
    Handle<Rect> caret_;
    double room_;                 // The width that the text may take.
    std::size_t caretIndex_ = 0;  // In characters.
    Frames caretMovedAt_ = 0;
};

}  // namespace engine
