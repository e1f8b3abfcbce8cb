#pragma once

#include <optional>

#include "core/raceTime.hpp"

namespace race {

/// Race time, in ticks: one for each frame that the race runs.
class LapClock {
public:
    void tick() { ++ticks_; }
    core::Ticks ticks() const { return ticks_; }

    /// Gives the lap's time, and starts the next lap from zero.
    core::Ticks endLap() {
        const core::Ticks lap = ticks_;
        if (lap < best_.value_or(core::kRecordBound)) best_ = lap;
        ticks_ = 0;
        return lap;
    }

    /// The fastest lap of this race among those quick enough to be a record.
    std::optional<core::Ticks> best() const { return best_; }

private:
    core::Ticks ticks_ = 0;
    std::optional<core::Ticks> best_;
};

}  // namespace race
