/*
 * Simulates particles in fixed steps of one frame. Each call to advance spawns what the emission
 * rate owes while emitting, ages the particles, drops the expired ones and moves the rest; look
 * blends a particle's appearance by its age. Random values are drawn at spawning only, so each
 * particle keeps its own lifespan, turn rate and colours.
 */
#include "engine/emitter.hpp"

#include <numbers>

#include "engine/runtime.hpp"

namespace engine {
namespace {

constexpr double kStepSeconds = 1.0 / kFramesPerSecond;

}  // namespace

Emitter::Look Emitter::Particle::look() const {
    const auto mix = [share = age / lifespan](double from, double to) { return std::lerp(from, to, share); };
    const Color& a = start.color;
    const Color& b = finish.color;
    return {mix(start.size, finish.size),
            mix(start.rotation, finish.rotation),
            {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

// The frame count seeds the draws, so an emitter made on the same frame of a repeated run starts
// from the same seed.
Emitter::Emitter(Runtime& runtime, EmitterParams params)
    : Object(runtime, Kind::emitter), params_(std::move(params)), random_(runtime.clock.frame()) {
    running_ = scope().listen(runtime.animations, [this] { advance(); });
}

Box Emitter::localBounds() const {
    Box extent;
    for (const Particle& particle : particles_) {
        const auto [px, py] = particle.position;
        const double reach = particle.look().size;
        extent = extent.united({px - reach, py - reach, px + reach, py + reach});
    }
    return extent;
}

void Emitter::advance() {
    const bool emitting = params_.duration < 0 || age_ < params_.duration;
    age_ += kStepSeconds;
    if (emitting) {
        // The rate that keeps the emitter just full.
        owed_ += params_.maxParticles * kStepSeconds / std::max(params_.particleLifespan.base, kStepSeconds);
        // With 100 particles and a base lifespan of 2 seconds, 100 / 60 / 2 adds about 0.83 a
        // frame, and the fraction carries over. A full emitter still pays off what it owes, so no
        // burst follows later.
        for (; owed_ >= 1; --owed_) {
            if (std::ssize(particles_) < params_.maxParticles) spawn();
        }
    }
    for (Particle& particle : particles_) particle.age += kStepSeconds;
    // Expired particles go before the move, which leaves age below lifespan and so a lifespan
    // above zero to divide by.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    for (Particle& particle : particles_) move(particle);
    if (!emitting && particles_.empty()) running_.cancel();
}

void Emitter::spawn() {
    const EmitterParams& p = params_;
    const double bearing = draw(p.angle);
    // Initializers run in the order written, so a draw added among them changes the random numbers
    // that later fields get.
    particles_.push_back({
        .position = {draw({0, p.sourcePositionVariance.x}), draw({0, p.sourcePositionVariance.y})},
        .velocity = heading(bearing) * draw(p.speed),
        .radialAcceleration = draw(p.radialAcceleration),
        .tangentialAcceleration = draw(p.tangentialAcceleration),
        .bearing = bearing,
        .turnRate = draw(p.rotatePerSecond),
        .startRadius = draw(p.maxRadius),
        .finishRadius = draw(p.minRadius),
        .lifespan = draw(p.particleLifespan),
        .start = {std::max(0.0, draw(p.startParticleSize)), draw(p.rotationStart), drawColor(p.startColor)},
        .finish = {std::max(0.0, draw(p.finishParticleSize)), draw(p.rotationEnd), drawColor(p.finishColor)},
    });
}

void Emitter::move(Particle& particle) const {
    if (params_.emitterType == EmitterType::radial) {
        const double radius = std::lerp(particle.startRadius, particle.finishRadius, particle.age / particle.lifespan);
        // Computed afresh from age, so in radial mode the drawn source position and velocity have
        // no effect.
        particle.position = heading(particle.bearing + particle.turnRate * particle.age) * radius;
        return;
    }
    const double distance = std::hypot(particle.position.x, particle.position.y);
    // At the very source there is no outward direction, so the radial and tangential pulls are
    // zero.
    const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
    const Vec2 pull = Vec2{params_.gravity.x, params_.gravity.y * params_.yCoordFlipped} +
                      outward * particle.radialAcceleration +
                      Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + pull * kStepSeconds;
    particle.position = particle.position + particle.velocity * kStepSeconds;
}

Vec2 Emitter::heading(double degrees) const {
    const double radians = degrees * std::numbers::pi / 180;
    // With yCoordFlipped at -1, 90 degrees gives (0, -1), which is up on a screen whose y grows
    // downwards.
    return {std::cos(radians), std::sin(radians) * params_.yCoordFlipped};
}

double Emitter::draw(Varied<double> value) {
    // Spreads a fraction from 0 to 1 over the variance either side: base 10, variance 2 and
    // fraction 0.25 give 9.
    return value.base + value.variance * (2 * random_.fraction() - 1);
}

Color Emitter::drawColor(const Varied<Color>& color) {
    const auto part = [&](double Color::*channel) {
        return std::clamp(draw({color.base.*channel, color.variance.*channel}), 0.0, 1.0);
    };
    return {part(&Color::r), part(&Color::g), part(&Color::b), part(&Color::a)};
}

}  // namespace engine
