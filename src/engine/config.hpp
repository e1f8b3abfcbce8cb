#pragma once

#include "engine/geometry.hpp"

namespace engine {

// The content area. It is always shown whole, scaled evenly, with bars where the screen's proportions differ.
inline constexpr double kContentWidth = 640;
inline constexpr double kContentHeight = 960;
inline constexpr Size kContentSize{kContentWidth, kContentHeight};
inline constexpr Box kContentArea{0, 0, kContentWidth, kContentHeight};
inline constexpr Vec2 kCentre = kContentArea.centre();

inline constexpr int kFramesPerSecond = 60;

}  // namespace engine
