/*
 * Works out lives regained from the device's clock, and rolls the dice for an action; the caller
 * keeps the time and the count between calls.
 */
#include "core/functions/lives.hpp"

#include <algorithm>

namespace core {
namespace {

constexpr std::time_t kSecondsPerLife = 30 * 60;
constexpr std::time_t kMaxLives = 3;

}  // namespace

std::time_t ResetTimeNewLife(const engine::Device& device) {
    return device.now();
}

Lives CheckNewLife(const engine::Device& device, std::time_t lastTime, int lives) {
    const std::time_t now = device.now();
    const std::time_t elapsed = now - lastTime;
    const bool refilled = elapsed >= kSecondsPerLife;
    // Only whole periods count: 3700 seconds give 2 lives, so 1 becomes 3.
    if (refilled) lives = static_cast<int>(std::min(kMaxLives, lives + elapsed / kSecondsPerLife));
    // The time moves on only after a refill, so checking early does not restart the wait.
    return {refilled ? now : lastTime, lives, refilled, kSecondsPerLife - elapsed, lives < 1};
}

bool Action(engine::Random& random, int level) {
    const int chancesInTen = level == 1 ? 3 : level == 2 ? 5 : 8;
    return random.between(1, 10) <= chancesInTen;
}

}  // namespace core
