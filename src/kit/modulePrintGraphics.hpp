#pragma once

#include <string>

#include "engine/group.hpp"

namespace kit {

/// Makes texts in one font. They come out white, shadows too: the caller colours them.
class PrintGraphics {
public:
    struct Shadowed {
        engine::Handle<engine::Text> shadow;
        engine::Handle<engine::Text> text;
    };

    PrintGraphics(std::string fontPath, double fontSize);

    void SetFontSizet(double size) { font_.size = size; }
    void SetDefaultFontSize() { font_.size = fontDefaulSize_; }

    // A colour (0 to 255) and an alpha are kept here for the caller to apply.
    void SetFontColor(double red, double green, double blue);
    void SetAlpha(double alpha) { color_.a = alpha; }
    void ResetFontProperties() { color_ = engine::kWhite; }
    engine::Color fontColor() const { return color_; }

    engine::Handle<engine::Text> Print(std::string_view text, engine::Vec2 at, engine::Group& parent) const;
    Shadowed PrintShadow(std::string_view text, engine::Vec2 at, engine::Group& parent) const;
    /// Fills a box centred on `at` from its top; rows that do not fit are left out. A height of 0 fits them all.
    engine::Handle<engine::Text> PrintMultiline(std::string_view text, engine::Vec2 at, double height, double width,
                                                engine::Align align, engine::Group& parent) const;
    Shadowed PrintMultilineShadow(std::string_view text, engine::Vec2 at, double height, double width,
                                  engine::Align align, engine::Group& parent) const;

    /// Forgets the font and the colour.
    void Destroy();

private:
    engine::TextStyle font_;
    double fontDefaulSize_;
    engine::Color color_;
};

}  // namespace kit
