#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Group;

/// How a scene comes in.
enum class Effect {
    fade = 1,
    crossFade,
    zoomOutIn,
    zoomOutInFade,
    zoomInOut,
    zoomInOutFade,
    flip,
    flipFadeOutIn,
    zoomOutInRotate,
    zoomOutInFadeRotate,
    zoomInOutRotate,
    zoomInOutFadeRotate,
    fromRight,
    fromLeft,
    fromTop,
    fromBottom,
    slideLeft,
    slideRight,
    slideDown,
    slideUp,
};

inline constexpr int kEffectCount = static_cast<int>(Effect::slideUp);

std::string_view nameOf(Effect effect);

/// Poses a scene's view `progress` of the way, 0 to 1, through the effect. At 1 every effect leaves it at rest.
void poseForEffect(Group& view, Effect effect, double progress);

}  // namespace engine
