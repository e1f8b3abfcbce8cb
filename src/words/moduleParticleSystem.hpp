#pragma once

#include "engine/emitter.hpp"
#include "engine/runtime.hpp"

namespace words {

/// Bursts of sparkles above everything else, one at a time. A game has one of these, and shares it.
class ParticleSystem {
public:
    explicit ParticleSystem(engine::Runtime& runtime);
    ~ParticleSystem() { DestroyParticle(); }
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    /// Replaces the last burst. The point (0, 0) stands for the centre of the screen.
    void ShowParticle(engine::Vec2 at);
    void DestroyParticle() const { particleData_.remove(); }

    bool particleUsed() const { return static_cast<bool>(particleData_); }

    engine::EmitterParams emitterParams;

private:
    engine::Runtime& runtime_;
    engine::Handle<engine::Emitter> particleData_;
};

}  // namespace words
