/*
 * Creates text objects from a stored font and size, alone or as a pair with an offset shadow.
 * Multi-line texts are wrapped to a width and, when a height is given, cut to whole rows and
 * aligned to the top of their box. The colour kept here is not applied to what is made.
 */
#include "kit/modulePrintGraphics.hpp"

#include "core/functions/numbers.hpp"

namespace kit {
namespace {

using engine::Group;
using engine::Handle;
using engine::Text;
using engine::Vec2;

constexpr Vec2 kShadowOffset{3, 3};

/// Cuts the text after the last row that fits, the first at least, and hangs it from the top of the box.
void fitInto(Text& text, double height) {
    const auto rows = text.rows();
    const double rowHeight = text.height() / static_cast<double>(rows.size());
    // The divisions below need a height above zero.
    if (rowHeight <= 0) return;
    if (height < text.height()) {
        // With rows of 20, a box 50 high gives 50 / 20 - 1 = 1.5, cut to index 1, so two rows
        // stay. A box 10 high gives a negative number, raised to 0, and keeps the first row.
        const auto last = rows[static_cast<std::size_t>(std::max(height / rowHeight - 1, 0.0))].text;
        text.setText(std::string(text.text().data(), last.data() + last.size()));
    }
    // The height is read again after the cut: 25 / 40 = 0.625 puts the anchor 25 points below the
    // text's top, which is half of a box of 50.
    text.anchorY = height / 2 / text.height();
}

}  // namespace

PrintGraphics::PrintGraphics(std::string fontPath, double fontSize)
    : font_{.font = std::move(fontPath), .size = fontSize}, fontDefaulSize_(fontSize) {}

void PrintGraphics::SetFontColor(double red, double green, double blue) {
    // The new colour takes over the alpha set earlier, so the two setters can be called in either
    // order.
    color_ = core::SetColor(red, green, blue).withAlpha(color_.a);
}

Handle<Text> PrintGraphics::Print(std::string_view text, Vec2 at, Group& parent) const {
    return parent.addText(text, font_, {.x = at.x, .y = at.y});
}

PrintGraphics::Shadowed PrintGraphics::PrintShadow(std::string_view text, Vec2 at, Group& parent) const {
    // Braces evaluate from left to right, so the shadow is added to the parent before the text.
    return {Print(text, at + kShadowOffset, parent), Print(text, at, parent)};
}

Handle<Text> PrintGraphics::PrintMultiline(std::string_view text, Vec2 at, double height, double width,
                                           engine::Align align, Group& parent) const {
    auto box = parent.addText(text, {.font = font_.font, .size = font_.size, .wrapWidth = width, .align = align},
                              {.x = at.x, .y = at.y});
    if (height > 0) fitInto(*box, height);
    return box;
}

PrintGraphics::Shadowed PrintGraphics::PrintMultilineShadow(std::string_view text, Vec2 at, double height, double width,
                                                            engine::Align align, Group& parent) const {
    return {PrintMultiline(text, at + kShadowOffset, height, width, align, parent),
            PrintMultiline(text, at, height, width, align, parent)};
}

void PrintGraphics::Destroy() {
    font_ = {};
    // Taken after the font is cleared, so that the default size is the empty style's and not the
    // old one.
    fontDefaulSize_ = font_.size;
    ResetFontProperties();
}

}  // namespace kit
