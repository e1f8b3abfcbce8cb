/*
 * Draws a sky whose cloud and mountain slide sideways for parallax. Each moving picture is an
 * entry in one list with its own rates and limits, and drift goes through that list once a call.
 * setLevels changes vertical measures alone, so the two can be called in either order.
 */
#include "prototypes/sky.hpp"

#include "core/functions/numbers.hpp"
#include "engine/runtime.hpp"

namespace prototypes {
namespace {

constexpr engine::Color kSkyBlue{0.2, 0.2, 1};

}  // namespace

Sky::Sky(engine::Runtime& runtime)
    : Group(runtime),
      ceu_(addRect(engine::kContentSize, {.anchorX = 0, .anchorY = 0}, kSkyBlue)),
      haze_(addRect(engine::kContentSize, {.anchorX = 0, .anchorY = 0})) {
    haze_->gradient = engine::Gradient{engine::Color::hex(0x3CC8FF, 0), kHaze};
    addCloud("data/graphic/road/nuvem1.png", {500, 140}, 4.5, 0.5);
    mountain_ = addImage("data/graphic/road/mountain.png", {.anchorY = 1});
    mountain_->x = runtime.random.between(1, static_cast<int>(engine::kContentWidth));
    drifters_.push_back({.image = mountain_, .inBend = 5, .wind = 0, .leftmost = -640, .rightmost = 1200});
}

void Sky::addNearCloud() {
    addCloud("data/graphic/road/nuvem2.png", {200, 260}, 5.5, 1);
}

void Sky::addCloud(std::string picture, engine::Vec2 at, double inBend, double wind) {
    const auto cloud = addImage(std::move(picture), {.x = at.x, .y = at.y});
    drifters_.push_back({.image = cloud, .inBend = inBend, .wind = wind, .leftmost = -400, .rightmost = 800});
}

void Sky::setLevels(Levels levels) {
    ceu_->size.height = haze_->size.height = std::max(0.0, levels.horizon);
    mountain_->y = levels.mountain;
}

void Sky::drift(int bend, double roadSpeed) {
    const double ajuste = roadSpeed / 2;
    for (const Drifter& drifter : drifters_) {
        double& at = drifter.image->x;
        // Only the bend's sign counts, and the wind is left out in a bend. At a roadSpeed of 4 the
        // mountain moves 5 * 2 = 10 points.
        at -= bend == 0 ? drifter.wind : core::Sgn(bend) * drifter.inBend * ajuste;
        // Past one limit a picture re-enters at the other, so the mountain goes from beyond 1200
        // to -640.
        if (at > drifter.rightmost) {
            at = drifter.leftmost;
        } else if (at < drifter.leftmost) {
            at = drifter.rightmost;
        }
    }
}

}  // namespace prototypes
