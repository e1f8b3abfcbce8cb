#pragma once

#include <vector>

#include "core/scenery.hpp"
#include "engine/graphics.hpp"
#include "engine/group.hpp"

namespace race {

/// A race may open at night or in fog, and must then not wait for these large overlays to be decoded.
void keepOverlaysReady(engine::Graphics& graphics);

/// The time of day: a tint, headlights and fog, which fade from one phase to the next at fixed times after they are
/// made, whatever the race does. The group itself is empty; each overlay goes into a layer.
class Climate : public engine::Group {
public:
    /// There must be at least one phase.
    Climate(engine::Runtime& runtime, std::vector<core::Phase> phases);

    // Each makes its overlay as the first phase has it, and schedules its changes. `light` comes before `periodo`.
    void light(engine::Group& layer);
    void periodo(engine::Group& layer);
    void fog(engine::Group& layer);

    void setPositionLight(double x, double y) { light_->moveTo({x, y}); }
    /// Takes the overlays away and stops the changes, for an owner that goes on without them.
    void destroy();

private:
    void atEachPhase(void (Climate::*change)(const core::Phase&));
    void setEffectPeriodo(const core::Phase& phase);
    void setEffectLight(const core::Phase& phase);
    void setEffectFog(const core::Phase& phase);
    void setEffectLightColor(double target);

    std::vector<core::Phase> phases_;
    engine::Handle<engine::Image> light_;
    engine::Handle<engine::Rect> tint_;
    engine::Handle<engine::Image> fog_;
};

}  // namespace race
