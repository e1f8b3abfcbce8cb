#pragma once

#include "engine/runtime.hpp"

namespace words {

/// Seeds the app's generator with the present second, so that no two sittings bring the same puzzles.
inline void seedFromClock(engine::Runtime& runtime) {
    runtime.random.seed(static_cast<std::uint64_t>(runtime.device.now()));
}

}  // namespace words
