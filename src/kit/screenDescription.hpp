#pragma once

#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/text.hpp"

namespace kit {

/// The edge of the screen that an object slides in from.
enum class Edge { none, top, bottom, left, right };

/// One object of a screen description: a picture, perhaps with a caption, a slide and a link.
struct ScreenObject {
    int id = 0;  ///< Its place in the file, from 1.
    std::string imageName;
    engine::Vec2 position;
    std::string text;  ///< Empty for no caption.
    engine::TextStyle font;
    Edge slidesFrom = Edge::none;
    engine::Millis slideTime = 500ms;
    std::string linkTo;  ///< Empty for no link.
    std::string linkParams;
};

/// The objects of a description among the resources, in drawing order.
/// Throws engine::DataError, which names the file and, where one is at fault, the object and the key.
std::vector<ScreenObject> readScreenDescription(const engine::Files& files, const std::string& path);

}  // namespace kit
