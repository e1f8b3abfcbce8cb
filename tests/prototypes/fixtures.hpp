/*
 * Gives the prototype tests an even track, ready-made key states and a loop that repeats one of
 * them for a number of frames.
 */
#pragma once

#include "prototypes/rules/press.hpp"
#include "prototypes/rules/track.hpp"

namespace prototypes {

/// A track with the same bend and height all along.
inline Track steadyTrack(int bend = 0, double height = 0) {
    // One more than max and pathsize, as both ends can be looked up.
    return {.pathc2 = std::vector(Track::max + 1, bend), .pathd2 = std::vector(Track::pathsize + 1, height)};
}

inline const Press kIdle;
inline const Press kThrottle{.button = {kThrottleKey}};
inline const Press kBrake{.button = {kBrakeKey}};
inline const Press kLeft{.axis = {true, Side::left}};
inline const Press kRight{.axis = {true, Side::right}};

template <class Rules>
void run(Rules& rules, const Press& press, int frames) {
    for (int i = 0; i < frames; ++i) rules.step(press);
}

}  // namespace prototypes
