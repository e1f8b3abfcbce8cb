#pragma once

#include <chrono>
#include <cstdint>

#include "engine/config.hpp"

namespace engine {

using Millis = std::chrono::milliseconds;
using Frames = std::int64_t;

/// How many frames a delay lasts: rounded up, and never the frame that starts it.
constexpr Frames framesFor(Millis delay) {
    return std::max<Frames>(1, (delay.count() * kFramesPerSecond + 999) / 1000);
}

/// Game time is the count of frames, so a run repeats exactly however fast the machine is.
class Clock {
public:
    Frames frame() const { return frame_; }
    Millis sinceStart() const { return Millis(frame_ * 1000 / kFramesPerSecond); }
    void advance() { ++frame_; }

private:
    Frames frame_ = 0;
};

}  // namespace engine

// Delays are written as 500ms all over the game.
using std::chrono_literals::operator""ms;
