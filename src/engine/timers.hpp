#pragma once

#include <optional>

#include "engine/clock.hpp"
#include "engine/signal.hpp"

namespace engine {

inline constexpr int kForever = 0;

class Timer : public Subscription {
public:
    using Subscription::Subscription;

    /// A paused timer keeps its remaining time.
    void pause() const;
    void resume() const;
};

/// Every pending timer of the app. They are started through a `Scope`.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Timer start(Millis period, int times, Action action, Lifeline owner);
    /// Holds at once, also for timers that were due later in this frame.
    void cancelAll() { pending_.cancelAll(); }
    std::size_t size() const { return pending_.size(); }

    void fireDue();

private:
    friend class Timer;

    struct Pending : Task {
        const Clock* clock;
        Action action;
        Frames period;
        Frames due;
        int timesLeft;
        std::optional<Frames> pausedAt;
    };

    const Clock& clock_;
    Roster<Pending> pending_;
};

}  // namespace engine
