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

/// A one-line text field, centred on its position. A touch gives it the keyboard.
class TextField : public Group {
public:
    TextField(Runtime& runtime, Size size, TextStyle style);

    const std::string& text() const;
    /// Raises no event.
    void setText(std::string_view text);

    void takeFocus();
    void releaseFocus();

    /// What the keyboard does: changes the whole text as the player would, and presses the return key.
    void edit(std::string_view text);
    void submit();

    Signal<> began;
    Signal<TextEdit> editing;
    Signal<> submitted;
};

}  // namespace engine
