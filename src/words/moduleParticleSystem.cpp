/*
 * Shows a burst of sparkles on the stage from a set of parameters that the owner may change
 * between bursts.
 */
#include "words/moduleParticleSystem.hpp"

namespace words {
namespace {

engine::EmitterParams sparkles() {
    return {
        .emitterType = engine::EmitterType::gravity,
        .maxParticles = 30,
        .duration = 0.5,
        .particleLifespan = {0.3, 5},
        .speed = {200, 50},
        .angle = {-357, -190},
        .gravity = {0.7, -1.43},
        .sourcePositionVariance = {7, 7},
        .startParticleSize = {49, 60},
        .finishParticleSize = {31, 0},
        .rotationEnd = {1, 0},
        .rotatePerSecond = {111.32, 0},
        .maxRadius = {586.11, 0},
        .startColor = {{0.3921995, 0.471729, 0.6467271, 0.76}, {0.42, 0.75, 0.88, 0.08}},
        .finishColor = {{0.8273327, 0.8688255, 0.4937151, 0.57}, {0.45, 0.51, 0.26, 0.46}},
        .additive = true,
        .yCoordFlipped = -1,
        .textureFileName = "data/graphic/particule/sparkle.png",
    };
}

}  // namespace

ParticleSystem::ParticleSystem(engine::Runtime& runtime) : emitterParams(sparkles()), runtime_(runtime) {}

// Removes the running burst first, so there is one at most. `emitterParams` is read at each call,
// so a change to it shows from the next burst on.
void ParticleSystem::ShowParticle(engine::Vec2 at) {
    DestroyParticle();
    particleData_ = runtime_.stage().add<engine::Emitter>(emitterParams);
    // Both coordinates must be zero to mean the centre; (0, 5) is used as it stands.
    particleData_->moveTo(at == engine::Vec2{} ? engine::kCentre : at);
}

}  // namespace words
