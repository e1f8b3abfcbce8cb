#pragma once

#include <cmath>

namespace engine {

/// Maps the share of the time that has passed, 0 to 1, to the share of the way that is covered.
using Easing = double (*)(double);

namespace easing {

inline double linear(double t) {
    return t;
}

inline double inQuad(double t) {
    return t * t;
}

inline double outQuad(double t) {
    return 1 - inQuad(1 - t);
}

inline double inOutCirc(double t) {
    const auto half = [](double u) { return (1 - std::sqrt(1 - 4 * u * u)) / 2; };
    return t < 0.5 ? half(t) : 1 - half(1 - t);
}

/// All the way and back again.
inline double thereAndBack(double t) {
    return 1 - std::abs(2 * t - 1);
}

}  // namespace easing
}  // namespace engine
