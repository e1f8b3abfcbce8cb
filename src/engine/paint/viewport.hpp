#pragma once

#include "engine/geometry.hpp"

namespace engine {

/// How content points fall on a surface of pixels.
struct Viewport {
    Size pixels;
    double pixelsPerPoint = 1;
    Vec2 origin;  ///< The pixel at which the content's top left corner lies.
    Box painted;  ///< In content points. Nothing is drawn beyond it.

    /// The whole content area, as large as it fits and centred.
    static Viewport letterboxed(Size pixels);
    /// Just `area`, on a surface of its own size.
    static Viewport showing(const Box& area, double pixelsPerPoint);

    Transform toPixels() const { return {{pixelsPerPoint, 0}, {0, pixelsPerPoint}, origin}; }
    Vec2 toContent(Vec2 pixel) const { return (pixel - origin) * (1 / pixelsPerPoint); }
    Box visibleArea() const;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace engine
