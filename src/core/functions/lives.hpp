#pragma once

#include <ctime>

#include "engine/device.hpp"
#include "engine/random.hpp"

// For games whose lives grow back with time.
namespace core {

struct Lives {
    std::time_t lastTime = 0;
    int lives = 0;
    bool refilled = false;
    std::time_t secondsLeft = 0;  ///< Of the period that began at the given last time.
    bool noLives = false;
};

std::time_t ResetTimeNewLife(const engine::Device& device);
/// One life for every half hour since `lastTime`, up to three.
Lives CheckNewLife(const engine::Device& device, std::time_t lastTime, int lives);

/// Succeeds 3 times in 10 at level 1, 5 times at level 2 and 8 times at any other.
bool Action(engine::Random& random, int level);

}  // namespace core
