#pragma once

#include <string>

#include "assets/path.hpp"

namespace assets {

/// Weights of Roboto.
enum class Face { medium, bold, black, blackItalic };

/// The outline of a line of text, whose ink is centred on `centre`. Throws if the font is not installed.
Path text(const std::string& words, Point centre, double size, Face face = Face::black);

}  // namespace assets
