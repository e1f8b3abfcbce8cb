#pragma once

#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace host {

/// A word or a filled box on a page.
struct Mark {
    struct Look {
        engine::Box box;
        engine::Color color;
        double cornerRadius = 0;
        double fontSize = 0;
        bool bold = false;
    };

    Look look;
    std::string word;  ///< Empty for a box.
};

struct TypesetPage {
    double height = 0;
    std::vector<Mark> marks;  ///< Back to front.
};

/// Lays HTML out with litehtml, at one point to the CSS pixel. A hostile page can make this crash or take for ever.
TypesetPage typeset(const std::string& html, int width);

}  // namespace host
