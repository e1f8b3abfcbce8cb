#pragma once

#include <span>
#include <string_view>

namespace assets {

/// A circuit as its designer sketches it.
struct CircuitPlan {
    std::string_view name;
    /// 1 to 7. It sets how tight the slowest corners are.
    int level;
    /// The length to aim for, in track points. The sketch is scaled to it.
    int lap;
    /// The corners of a polygon in driving order, in any unit, y downward: "x,y" is a slow corner and "x,yr12" a bend
    /// of radius 12. The start line lies midway between the last corner and the first.
    std::string_view corners;
};

/// Every circuit, in the order of the career.
std::span<const CircuitPlan> circuitPlans();

}  // namespace assets
