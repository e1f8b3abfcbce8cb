#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/random.hpp"

namespace engine {

/// A value that each particle draws anew, up to `variance` either side of `base`.
template <class T>
struct Varied {
    T base{};
    T variance{};
};

enum class EmitterType {
    gravity,  ///< Particles fly out from the source, and gravity pulls them.
    radial,   ///< Particles circle the source, from `maxRadius` to `minRadius`.
};

/// Times are in seconds, lengths in points and angles in degrees.
struct EmitterParams {
    EmitterType emitterType = EmitterType::gravity;
    int maxParticles = 0;
    double duration = -1;  ///< Below 0 it never stops.
    Varied<double> particleLifespan;
    Varied<double> speed;
    Varied<double> angle;
    Vec2 gravity;
    Varied<double> radialAcceleration;
    Varied<double> tangentialAcceleration;
    Vec2 sourcePositionVariance;
    Varied<double> startParticleSize;
    Varied<double> finishParticleSize;
    Varied<double> rotationStart;
    Varied<double> rotationEnd;
    Varied<double> rotatePerSecond;
    Varied<double> maxRadius;
    Varied<double> minRadius;
    Varied<Color> startColor{kWhite, kClear};
    Varied<Color> finishColor{kWhite, kClear};
    bool additive = false;     ///< Particles add their light to what lies below.
    double yCoordFlipped = 1;  ///< -1 makes the emitter's y axis point up.
    std::string textureFileName;
};

/// A particle emitter. It starts at once, and takes no touches.
class Emitter : public Object {
public:
    /// How a particle looks at one moment of its life.
    struct Look {
        double size = 0;
        double rotation = 0;
        Color color;
    };

    struct Particle {
        Vec2 position;  ///< In the emitter's own coordinates.
        Vec2 velocity;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        double bearing = 0;
        double turnRate = 0;
        double startRadius = 0;
        double finishRadius = 0;
        double age = 0;
        double lifespan = 0;
        Look start;
        Look finish;

        Look look() const;
    };

    Emitter(Runtime& runtime, EmitterParams params);

    const EmitterParams& params() const { return params_; }
    std::span<const Particle> particles() const { return particles_; }

    Box localBounds() const override;
    bool covers(Vec2 /*point*/) const override { return false; }

private:
    void advance();
    void spawn();
    void move(Particle& particle) const;
    Vec2 heading(double degrees) const;
    double draw(Varied<double> value);
    Color drawColor(const Varied<Color>& color);

    EmitterParams params_;
    Random random_;  // Its own, so that sparkles never change the draws of the game.
    std::vector<Particle> particles_;
    double age_ = 0;
    double owed_ = 0;
    Subscription running_;
};

}  // namespace engine
