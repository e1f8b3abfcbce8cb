/*
 * Sends the player to the title scene with a one-second transition.
 */
#pragma once

#include "engine/runtime.hpp"

namespace retired {

inline void goToTitle(engine::Runtime& runtime) {
    runtime.scenes.goTo("gameTitle", {engine::Effect::fromBottom, 1000ms});
}

}  // namespace retired
