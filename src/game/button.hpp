#pragma once

#include "core/textShadow.hpp"

namespace game {

/// A picture with a caption, which dips under a finger. What it does is given with `onTap`.
class Button : public engine::Group {
public:
    /// An empty text makes no caption.
    Button(engine::Runtime& runtime, std::string picture, std::string_view text, std::string font);

    const engine::Handle<engine::Image> face;
    engine::Handle<core::TextShadow> caption;

private:
    void dip();

    engine::Timer rise_;
};

}  // namespace game
