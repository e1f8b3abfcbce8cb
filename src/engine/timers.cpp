/*
 * Runs actions after a number of frames: start() sets a due frame, and fireDue() calls what has
 * reached it.
 */
#include "engine/timers.hpp"

namespace engine {

void Timer::pause() const {
    const auto timer = std::static_pointer_cast<Timers::Pending>(lock());
    if (timer && !timer->pausedAt) timer->pausedAt = timer->clock->frame();
}

void Timer::resume() const {
    const auto timer = std::static_pointer_cast<Timers::Pending>(lock());
    if (!timer || !timer->pausedAt) return;
    // Due at 100, paused at 60 and resumed at 90, a timer is now due at 130.
    timer->due += timer->clock->frame() - *timer->pausedAt;
    timer->pausedAt.reset();
}

Timer Timers::start(Millis period, int times, Action action, Lifeline owner) {
    const Frames frames = framesFor(period);
    return Timer(
        pending_.add({{std::move(owner)}, &clock_, std::move(action), frames, clock_.frame() + frames, times}));
}

void Timers::fireDue() {
    pending_.visit([now = clock_.frame()](Pending& timer) {
        if (timer.pausedAt || timer.due > now) return false;
        // Counted from now, so a late timer does not fire several times to catch up.
        timer.due = now + timer.period;
        // Ended before its last action runs.
        if (timer.timesLeft != kForever && --timer.timesLeft == 0) timer.cancelled = true;
        timer.action();
        return false;
    });
}

}  // namespace engine
