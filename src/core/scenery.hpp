#pragma once

#include <string>
#include <vector>

#include "core/numbered.hpp"
#include "engine/color.hpp"
#include "engine/files.hpp"

namespace core {

/// Day, night, dawn and afternoon.
enum class Periodo { dia, noite, madrugada, tarde };

/// One stretch of a race's weather.
struct Phase {
    Periodo periodo = Periodo::dia;
    bool luz = false;      ///< Headlights.
    bool neblina = false;  ///< Fog.
};

/// The look and the music of one circuit.
struct Scenery {
    std::string music;
    engine::Color backGround;
    std::vector<std::string> img;  ///< The roadside props' resource paths; at least one.
    std::vector<Phase> phases;     ///< One to three.

    /// Throws engine::DataError when the circuit's entry is missing or malformed.
    static Scenery load(const engine::Files& files, int circuit);
    /// The same for that many circuits, with one reading of the file.
    static Numbered<Scenery> loadFirst(const engine::Files& files, int circuits);
};

}  // namespace core
