#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/console.hpp"

namespace core {

/// The table dump: writes a value to the console, nested tables included, one entry to a line.
void printR(engine::Console& console, const nlohmann::json& value);

}  // namespace core
