#pragma once

#include <vector>

#include "engine/shapes.hpp"

namespace engine {

/// Whether the shape fills its bounds exactly.
bool isPlainBox(const Shape& shape);

/// Replaces `points` with the shape's edge, clockwise in its own coordinates.
/// Curves get as many points as they need to look round at `pixelsPerPoint`.
void traceOutline(const Shape& shape, double pixelsPerPoint, std::vector<Vec2>& points);

}  // namespace engine
