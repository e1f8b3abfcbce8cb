#pragma once

#include <string>
#include <string_view>
#include <utility>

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
///
/// A finger puts the caret where it is, and drags it along. A mouse does as on a desktop: a click puts the caret, a
/// drag selects, and a double click selects a word.
class TextField : public Group {
public:
    TextField(Runtime& runtime, Size size, TextStyle style);

    const std::string& text() const { return label_->text(); }
    /// Raises no event. The caret goes to the end; while a listener of `editing` calls it, the caret stays as far
    /// as the new text reaches.
    void setText(std::string_view text);

    /// Given by the program rather than by a touch, it selects the whole text, so that typing replaces it.
    void takeFocus();
    void releaseFocus();
    bool focused() const;
    /// It has the focus, is shown, and no alert is in the way.
    bool takesTyping() const;

    // What the keyboard does. A field that is hidden or removed ignores it.
    /// Changes the whole text as the player would.
    void edit(std::string_view text);
    /// Inserts at the caret, in place of the selection, leaving out line breaks and other control characters.
    void type(std::string_view typed);
    /// With `select` a move takes the selection along; without, it ends the selection. A key that takes a
    /// character away takes the selection instead, when there is one.
    void press(EditKey key, bool select = false);
    void selectAll();
    /// Empty when nothing is selected.
    std::string selectedText() const;
    /// Presses the return key.
    void submit();

    WidgetSignal<> began{*this};
    WidgetSignal<TextEdit> editing{*this};
    WidgetSignal<> submitted{*this};
    /// The field lost the focus.
    WidgetSignal<> ended{*this};

private:
    using Span = std::pair<std::size_t, std::size_t>;  // From one index to another, in characters.

    bool shown() const;
    Span selection() const;
    void replace(Span span, std::string_view text);
    void change(std::string text, std::size_t caretIndex);
    void touched(const TouchEvent& touch);
    void moveCaret(std::size_t index, bool select = false);
    double offsetOf(std::size_t index) const;
    std::size_t indexAt(double localX) const;
    Span wordAt(double localX) const;
    void showFocus();

    Handle<Rect> frame_;
    Handle<Rect> selected_;
    Handle<Text> label_;
    Handle<Rect> caret_;
    double room_;                 // The width that the text may take.
    std::size_t caretIndex_ = 0;  // In characters.
    std::size_t anchor_ = 0;      // Where the selection began; at the caret when nothing is selected.
    bool changing_ = false;       // Its listeners hear of a change.
    Frames caretMovedAt_ = 0;
};

}  // namespace engine
