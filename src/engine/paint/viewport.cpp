#include "engine/paint/viewport.hpp"

#include <cmath>

#include "engine/config.hpp"

namespace engine {
namespace {

// The masks that hide what a scene keeps outside the content area reach half of its size past each edge.
constexpr Box kMaskedArea{-kContentWidth / 2, -kContentHeight / 2, kContentWidth * 1.5, kContentHeight * 1.5};

}  // namespace

Viewport Viewport::letterboxed(Size pixels) {
    pixels = {std::max(pixels.width, 1.0), std::max(pixels.height, 1.0)};
    const double scale = std::min(pixels.width / kContentWidth, pixels.height / kContentHeight);
    const Vec2 origin{std::round((pixels.width - kContentWidth * scale) / 2),
                      std::round((pixels.height - kContentHeight * scale) / 2)};
    return {pixels, scale, origin, kMaskedArea};
}

Viewport Viewport::showing(const Box& area, double pixelsPerPoint) {
    const Size pixels{std::round(area.width() * pixelsPerPoint), std::round(area.height() * pixelsPerPoint)};
    return {pixels, pixelsPerPoint, Vec2{area.left, area.top} * -pixelsPerPoint, area};
}

Box Viewport::visibleArea() const {
    return Box::at(toContent({})).united(Box::at(toContent({pixels.width, pixels.height})));
}

}  // namespace engine
