#pragma once

#include <string_view>

#include "engine/runtime.hpp"

namespace core {

/// A framed console message of nine lines.
void debugMessage(engine::Console& console, std::string_view title, std::string_view text);
/// Off the device, notes the memory in use on the console.
void usedMemory(engine::Runtime& runtime, std::string_view scene, std::string_view stage);
void usedGpuMemory(engine::Console& console);

/// A line of "#" as wide as a message's frame.
void printRule(engine::Console& console);

}  // namespace core
