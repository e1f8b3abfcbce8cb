/*
 * Lays the track ahead out as strips, from the bottom of the road up to the horizon.
 */
#include "prototypes/rules/road.hpp"

#include "core/functions/angles.hpp"
#include "engine/config.hpp"

namespace prototypes {

Road::Road(Track whole, Perspective perspective)
    : track(std::move(whole)), perspective_(perspective), strips_(perspective.segments, Strip{}) {
    // Fills the strips, so they can be read before the first frame.
    advance(0, {});
}

void Road::advance(double speed, Camera camera) {
    const auto [segments, width, height, abertura] = perspective_;
    count += speed;
    // Keeps the farthest point below `Track::max`, within the track's lists.
    if (count > Track::max - segments - 1) count = 0;

    double top = kRoadBottom;
    for (int i = 1; i <= segments; ++i) {
        Strip& strip = strips_[i];
        strip.point = pointAhead(i);
        // A bend is drawn as a piece of a cosine, one degree to a strip.
        const double bow = core::Cos(180 + i - 1) * track.curve(strip.point);
        // In a steady bend of 100 with swing 1, strip 1 shifts by -100 + 100 = 0 and strip 90 by
        // about 98.
        strip.middle = engine::kCentre.x + bow + track.curve(strip.point - 1) * camera.swing - camera.offset;
        strip.halfWidth = abertura + (segments - i) * width;
        strip.height = height + track.hill(strip.point);
        top -= strip.height;
        strip.top = top;
    }
}

}  // namespace prototypes
