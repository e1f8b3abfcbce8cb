/*
 * Puts a light picture, a coloured tint and a fog picture into the caller's layers and changes
 * them phase by phase. The three share the list of phases, but each counts its time from the call
 * that made it. Alpha fades through the engine's animation, while the grey of the light picture is
 * moved in small steps by a repeating timer.
 */
#include "race/view/setClimate.hpp"

#include <algorithm>
#include <optional>

namespace race {
namespace {

using core::Periodo;
using core::Phase;

constexpr const char* kLightPicture = "data/graphic/road/clima/light.png";
constexpr const char* kFogPicture = "data/graphic/road/clima/fog.png";
constexpr engine::Millis kPhaseLength = 45'000ms;
constexpr engine::Millis kFade = 6000ms;
// Darkness falls more slowly than the fades, a step a frame, and one phase takes it only three quarters of the way.
constexpr double kGreyStep = 0.0005;
constexpr int kGreySteps = 1500;

std::optional<engine::Color> tintOf(const Phase& phase) {
    if (phase.periodo == Periodo::madrugada) return engine::Color{0, 0, 1};
    if (phase.periodo == Periodo::tarde) return engine::Color{1, 0, 0};
    return std::nullopt;
}

double tintAlpha(const Phase& phase) {
    return tintOf(phase) ? 0.1 : 0;
}

double lightGrey(const Phase& phase) {
    return phase.periodo == Periodo::noite ? 0 : 1;
}

double lightAlpha(const Phase& phase) {
    return phase.luz ? 0.5 : 0;
}

double fogAlpha(const Phase& phase) {
    return phase.neblina ? 0.4 : 0;
}

}  // namespace

void keepOverlaysReady(engine::Graphics& graphics) {
    for (const char* picture : {kLightPicture, kFogPicture}) graphics.keepReady(picture);
}

Climate::Climate(engine::Runtime& runtime, std::vector<Phase> phases) : Group(runtime), phases_(std::move(phases)) {}

void Climate::light(engine::Group& layer) {
    light_ = layer.addImage(kLightPicture, engine::kAtCentre);
    light_->alpha = lightAlpha(phases_.front());
    atEachPhase(&Climate::setEffectLight);
}

void Climate::periodo(engine::Group& layer) {
    const Phase& first = phases_.front();
    // White only fills the gap when the first phase has no tint; its alpha is then 0, so it is not
    // seen.
    tint_ = layer.addRect(engine::kContentSize, engine::kAtCentre, tintOf(first).value_or(engine::kWhite));
    tint_->alpha = tintAlpha(first);
    // This colours the picture that light() made, which is why light() has to come first.
    light_->color = engine::Color::grey(lightGrey(first));
    atEachPhase(&Climate::setEffectPeriodo);
}

void Climate::fog(engine::Group& layer) {
    fog_ = layer.addImage(kFogPicture, engine::kAtCentre);
    fog_->alpha = fogAlpha(phases_.front());
    atEachPhase(&Climate::setEffectFog);
}

void Climate::destroy() {
    light_.remove();
    tint_.remove();
    fog_.remove();
    // The overlays live in other layers, so removing the group would not be enough to take them
    // away. Removing it is still needed to stop the scheduled changes, which use those overlays.
    remove();
}

// The first phase is in place from the start, so it has nothing to change.
void Climate::atEachPhase(void (Climate::*change)(const Phase&)) {
    // Phase i starts i times 45 seconds after this call, so phase 2 comes at 90 seconds. With a
    // single phase nothing is scheduled.
    for (int i = 1; i < std::ssize(phases_); ++i) {
        scope().after(i * kPhaseLength, [this, change, i] { (this->*change)(phases_[i]); });
    }
}

void Climate::setEffectPeriodo(const Phase& phase) {
    // A phase without a tint keeps the old colour, so a red tint fades out as red instead of
    // jumping to another colour while still visible.
    tint_->color = tintOf(phase).value_or(tint_->color);
    tint_->animate({.alpha = tintAlpha(phase), .time = kFade});
    const auto step = [this, target = lightGrey(phase)] { setEffectLightColor(target); };
    // At 60 frames a second the 1500 steps last 25 seconds, which ends them before the next phase
    // begins.
    scope().every(1ms, step, kGreySteps);
}

void Climate::setEffectLight(const Phase& phase) {
    light_->animate({.alpha = lightAlpha(phase), .time = kFade});
}

void Climate::setEffectFog(const Phase& phase) {
    fog_->animate({.alpha = fogAlpha(phase), .time = kFade});
}

// The red channel stands for the grey, as all three are equal. Going from 1 towards 0, one phase
// ends at 0.25; a second dark phase gets to 0 after 500 steps, and the clamp makes the remaining
// steps change nothing.
void Climate::setEffectLightColor(double target) {
    const double grey = light_->color.r;
    light_->color = engine::Color::grey(grey + std::clamp(target - grey, -kGreyStep, kGreyStep));
}

}  // namespace race
