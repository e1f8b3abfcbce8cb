#pragma once

#include <string>
#include <string_view>

#include "core/functions/numbers.hpp"
#include "engine/runtime.hpp"

namespace online {

/// A one-line score label on the stage. It stays there until the game removes `txt`.
class Score {
public:
    Score(engine::Runtime& runtime, std::string fontPath, double fontSize)
        : txt(runtime.stage().addText("", {std::move(fontPath), fontSize}, {.anchorX = 0, .anchorY = 0})) {}

    /// Of the top left corner.
    void SetPosition(double x, double y) const { txt->moveTo({x, y}); }
    void Update(std::string_view text) const { txt->setText(text); }
    /// Components run from 0 to 255.
    void SetTextColor(double r, double g, double b) const { txt->setColor(core::SetColor(r, g, b)); }

    const engine::Handle<engine::Text> txt;
};

}  // namespace online
