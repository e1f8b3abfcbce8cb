#pragma once

#include <optional>

#include "core/textShadow.hpp"

namespace game {

struct ButtonLook {
    std::optional<engine::Size> size;  ///< The picture's own when left out.
    double captionSize = 40;
};

/// A picture with a caption, which dips under a finger. What it does is given with `onTap`.
class Button : public engine::Group {
public:
    /// An empty text makes no caption.
    Button(engine::Runtime& runtime, std::string picture, std::string_view text, std::string font,
           const ButtonLook& look = {});

    const engine::Handle<engine::Image> face;
    engine::Handle<core::TextShadow> caption;

private:
    void dip();

    engine::Timer rise_;
};

}  // namespace game
