/*
 * Poses an incoming scene's view by blending from a starting pose in kEntrances to rest. Both
 * public functions find their row through entranceOf; poseForEffect eases the progress, then
 * applies it to scale, rotation, alpha, brightness and position. Nothing is remembered between
 * calls, so each progress value sets the full pose.
 */
#include "engine/effects.hpp"

#include <array>

#include "engine/group.hpp"

namespace engine {
namespace {

// The scene that is left is removed before the next one is made, so an effect is the pose that the new one starts in.
struct Entrance {
    std::string_view name;
    Vec2 offset;
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    double brightness = 1;
    Easing easing = easing::linear;
};

constexpr Vec2 kTiny{0, 0};
constexpr Vec2 kHuge{2, 2};
constexpr Vec2 kEdgeOn{0, 1};
constexpr Vec2 kRight{kContentWidth, 0};
constexpr Vec2 kBelow{0, kContentHeight};

// Rows must stand in the order of Effect, because entranceOf picks them by number: fromRight is 13
// and takes index 12.
constexpr std::array<Entrance, kEffectCount> kEntrances{{
    {.name = "fade", .brightness = 0},
    {.name = "crossFade", .alpha = 0},
    {.name = "zoomOutIn", .scale = kTiny},
    {.name = "zoomOutInFade", .scale = kTiny, .alpha = 0},
    {.name = "zoomInOut", .scale = kHuge},
    {.name = "zoomInOutFade", .scale = kHuge, .alpha = 0},
    {.name = "flip", .scale = kEdgeOn},
    {.name = "flipFadeOutIn", .scale = kEdgeOn, .alpha = 0},
    {.name = "zoomOutInRotate", .scale = kTiny, .rotation = -360},
    {.name = "zoomOutInFadeRotate", .scale = kTiny, .rotation = -360, .alpha = 0},
    {.name = "zoomInOutRotate", .scale = kHuge, .rotation = -360},
    {.name = "zoomInOutFadeRotate", .scale = kHuge, .rotation = -360, .alpha = 0},
    {.name = "fromRight", .offset = kRight, .easing = easing::outQuad},
    {.name = "fromLeft", .offset = kRight * -1, .easing = easing::outQuad},
    {.name = "fromTop", .offset = kBelow * -1, .easing = easing::outQuad},
    {.name = "fromBottom", .offset = kBelow, .easing = easing::outQuad},
    {.name = "slideLeft", .offset = kRight},
    {.name = "slideRight", .offset = kRight * -1},
    {.name = "slideDown", .offset = kBelow * -1},
    {.name = "slideUp", .offset = kBelow},
}};

const Entrance& entranceOf(Effect effect) {
    return kEntrances.at(static_cast<std::size_t>(effect) - 1);
}

}  // namespace

std::string_view nameOf(Effect effect) {
    return entranceOf(effect).name;
}

void poseForEffect(Group& view, Effect effect, double progress) {
    const Entrance& from = entranceOf(effect);
    // For fromRight at progress 0.5, outQuad gives 0.75, so a quarter of the 640-point offset is
    // left and the view stands 160 points to the right.
    const double share = from.easing(progress);
    // Scale and rotation are set before the move, whose toParent has to reflect them to hold the
    // middle in place. At scale 0.5 the centre turns into (160, 240), so the view moves by that
    // much.
    view.scaleX = std::lerp(from.scale.x, 1.0, share);
    view.scaleY = std::lerp(from.scale.y, 1.0, share);
    view.rotation = std::lerp(from.rotation, 0.0, share);
    view.alpha = std::lerp(from.alpha, 1.0, share);
    view.brightness = std::lerp(from.brightness, 1.0, share);
    // Zooming and turning happen about the middle of the screen.
    view.moveTo(kCentre - view.toParent().turn(kCentre) + from.offset * (1 - share));
}

}  // namespace engine
