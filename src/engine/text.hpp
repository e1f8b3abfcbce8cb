#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"

namespace engine {

// A font is one of these two names, or the resource path of a font file.
inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemFontBold = "system-bold";

enum class Align { left, centre, right };

/// How much of the room that a row leaves free lies to its left.
double shareOfSlack(Align align);

struct TextStyle {
    std::string font = kSystemFont;
    double size = 32;
    Color color;
    double wrapWidth = 0;  ///< The text's width, at which lines break; 0 breaks them only at "\n".
    Align align = Align::left;
};

/// UTF-8 text on one or more lines. It is measured only when someone asks for its size or draws it.
class Text : public Object {
public:
    struct Row {
        std::string_view text;
        Vec2 topLeft;  ///< In the object's own coordinates.
        double width = 0;
    };

    Text(Runtime& runtime, std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setColor(Color color) { style_.color = color; }
    void setSize(double size);

    std::span<const Row> rows() const;
    Box localBounds() const override;

private:
    void layOut() const;
    void addParagraph(std::string_view paragraph) const;
    std::size_t fittingLength(std::string_view text) const;
    double measure(std::string_view text) const;

    std::string text_;
    TextStyle style_;
    mutable std::vector<Row> rows_;  // Empty until laid out.
    mutable Box box_;
};

}  // namespace engine
