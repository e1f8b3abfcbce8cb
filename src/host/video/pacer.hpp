#pragma once

#include <algorithm>
#include <chrono>

#include "engine/config.hpp"

namespace host {

/// Holds the game to its fixed step by the wall clock, whatever the monitor's rate.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kFramesPerSecond;

    explicit Pacer(Clock::time_point start) : next_(start) {}

    /// How many steps to run before the next picture.
    int stepsDue(Clock::time_point now) {
        if (now < next_) return 0;
        if (now - next_ > kLongestCatchUp) next_ = now;
        // Being a little late is not worth a double step: on a 60 Hz monitor that would be a steady stutter.
        const auto steps = std::max<Clock::rep>(1, (now - next_ + kStep / 2) / kStep);
        next_ += steps * kStep;
        return static_cast<int>(steps);
    }

    Clock::time_point nextStep() const { return next_; }

private:
    /// The time that a longer stall took is written off.
    static constexpr std::chrono::milliseconds kLongestCatchUp{250};

    Clock::time_point next_;
};

}  // namespace host
