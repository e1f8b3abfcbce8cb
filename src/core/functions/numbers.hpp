#pragma once

#include <cmath>

#include "engine/color.hpp"

namespace core {

/// A colour from components of 0 to 255.
constexpr engine::Color SetColor(double r, double g, double b) {
    return {r / 255, g / 255, b / 255};
}

constexpr int Sgn(double x) {
    return (x > 0) - (x < 0);
}

/// The nearest whole number; a half goes upward, also below zero.
inline int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// One step of an eased slide: (a - b) / divisor, rounded up. Because of that rounding a slide arrives exactly in
/// one direction, and stops up to divisor - 1 short in the other.
inline int easy(double a, double b, double divisor) {
    return static_cast<int>(std::ceil((a - b) / divisor));
}

}  // namespace core
