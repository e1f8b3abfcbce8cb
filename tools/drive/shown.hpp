#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.hpp"

namespace drive {

/// A display object as the player sees it: places, turns and alpha include those of its groups.
struct Shown {
    std::string kind;     ///< "rect", "circle", "image", "sprite", "line", "text" or "emitter".
    engine::Vec2 anchor;  ///< In content points.
    engine::Box bounds;
    double rotation = 0;
    double alpha = 1;
    std::optional<std::string> image;
    std::optional<int> frame;
    std::optional<std::string> text;
    engine::Handle<engine::Object> object;
};

/// What is visible below `root`, groups aside, in drawing order.
std::vector<Shown> shownIn(const engine::Group& root);

}  // namespace drive
