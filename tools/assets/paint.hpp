/*
 * Describes what a shape is filled with: a plain colour or a gradient, held together in the
 * variant Paint. Colours are values that derive others by mixing, and the helpers at the end build
 * gradients of two stops from them.
 */
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "assets/path.hpp"

namespace assets {

/// Components run from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Colour alpha(double opacity) const { return {r, g, b, opacity}; }
    // Share 0 gives this colour and 1 the other; it is not clamped. From 0.2 towards 1 with share
    // 0.25 gives 0.4. Opacity is mixed too, which is why lighter and darker pass on their own `a`.
    constexpr Colour mix(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    constexpr Colour lighter(double share) const { return mix({1, 1, 1, a}, share); }
    /// Towards a deep blue: shade that goes towards black looks dirty.
    constexpr Colour darker(double share) const { return mix({0.02, 0.03, 0.09, a}, share); }
};

// Takes 0xRRGGBB: 0xFF8A70 gives 255, 138 and 112, each divided by 255.
constexpr Colour hex(std::uint32_t rgb, double opacity = 1) {
    return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, opacity};
}

constexpr Colour kWhite = hex(0xFFFFFF);
constexpr Colour kBlack = hex(0x000000);

struct Stop {
    double at;  ///< from 0 to 1
    Colour colour;
};

struct Linear {
    Point from, to;
    std::vector<Stop> stops;
};

struct Radial {
    Point centre;
    double radius;
    std::vector<Stop> stops;
};

using Paint = std::variant<Colour, Linear, Radial>;

inline Linear linear(Point from, Point to, Colour first, Colour last) {
    return {from, to, {{0, first}, {1, last}}};
}

inline Linear vertical(double top, double bottom, Colour first, Colour last) {
    return linear({0, top}, {0, bottom}, first, last);
}

inline Radial radial(Point centre, double radius, Colour inner, Colour outer) {
    return {centre, radius, {{0, inner}, {1, outer}}};
}

}  // namespace assets
