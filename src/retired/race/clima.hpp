#pragma once

#include <vector>

#include "core/scenery.hpp"

namespace retired {

/// A circuit's weather from "data/json/clima.json", which holds for each circuit a list of phases such as
/// {"luz": true, "neblina": false}. Throws engine::DataError when the circuit has none.
std::vector<core::Phase> loadClima(const engine::Files& files, int circuit);

}  // namespace retired
