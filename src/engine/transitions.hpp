#pragma once

#include <array>
#include <optional>

#include "engine/easing.hpp"
#include "engine/handle.hpp"
#include "engine/timers.hpp"

namespace engine {

class Object;

/// Where an object is to go, and how. What is left out stays as it is.
struct Motion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< Both axes.
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = easing::linear;
    int times = 1;  ///< Or `kForever`. Each run starts from the same place.
};

using Transition = Subscription;

/// Every running transition of the app. They are started with `Object::animate`.
class Transitions {
public:
    explicit Transitions(const Clock& clock) : clock_(clock) {}

    Transition start(Object& object, const Motion& motion, Action onComplete);
    /// Objects stay where they are, and no completion is called.
    void cancelAll() { running_.cancelAll(); }
    void cancelOn(const Object& object);
    std::size_t size() const { return running_.size(); }

    void advance();

private:
    struct Track {
        double* value;
        std::optional<double> target;
        double origin = 0;
    };

    struct Running : Task {
        const Object* object;
        std::array<Track, 6> tracks;
        Easing easing;
        Frames start;
        Frames length;
        int timesLeft;
        Action onComplete;

        void noteOrigins();
    };

    void advance(Running& running) const;

    const Clock& clock_;
    Roster<Running> running_;
};

}  // namespace engine
