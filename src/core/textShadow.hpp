#pragma once

#include <string_view>

#include "engine/group.hpp"

namespace core {

/// A text over its drop shadow: the titles and labels of nearly every screen.
class TextShadow : public engine::Group {
public:
    TextShadow(engine::Runtime& runtime, std::string_view content, engine::Vec2 at, const engine::TextStyle& style);

    void text(std::string_view content);
    const std::string& text() const { return face_->text(); }
    /// Colours the face only.
    void setFillColor(engine::Color color) { face_->setColor(color); }
    void anchorx(double anchor) { shadow_->anchorX = face_->anchorX = anchor; }
    void anchory(double anchor) { shadow_->anchorY = face_->anchorY = anchor; }

    /// From now on, a text that would be wider than this is set in smaller letters.
    void fitWidth(double width);

private:
    void fit();

    double size_;
    double maxWidth_ = 0;
    engine::Handle<engine::Text> shadow_;
    engine::Handle<engine::Text> face_;
};

/// Makes a shadowed text in `group`. Without a point it stands at the origin in the system font.
engine::Handle<TextShadow> newText(engine::Group& group, std::string_view text, std::optional<engine::Vec2> at,
                                   std::string font, double size = 0);

}  // namespace core
