#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/group.hpp"

namespace core {

struct TextLines {
    std::vector<std::string> lines;
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fontSize = 0;
    std::string pathFont;
};

/// Cuts a text at spaces into lines that fit `width`, with half a letter to spare.
TextLines TextBox(engine::Runtime& runtime, std::string_view text, engine::Vec2 at, double width,
                  const std::string& font, double size);

/// One embossed character of a text on a circle.
struct OvalLetter {
    engine::Handle<engine::Group> object;
    double posX = 0;
    double posY = 0;
};

struct Oval {
    engine::Vec2 centre;
    double startAngle = 0;  ///< Where the middle of the text stands.
    double radius = 0;
    double size = 0;
    double step = 0;       ///< Degrees from one character to the next.
    bool reverse = false;  ///< Runs anticlockwise, as along the bottom of a coin.
};

std::vector<OvalLetter> TextOval(engine::Group& group, std::string_view text, const Oval& oval);
void RemoveTextOval(const std::vector<OvalLetter>& letters);

}  // namespace core
