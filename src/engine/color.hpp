/*
 * Holds colours as four doubles, with constexpr helpers that build, fade and multiply them.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Components run from 0 to 1; anything beyond is clamped when drawn.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
        // Each byte is divided by 255: 0xFFDD00 gives red 1, green 221 / 255 or about 0.87, and
        // blue 0.
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    // Multiplies alpha as well, so kWhite leaves a colour unchanged.
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite = Color::grey(1);
inline constexpr Color kBlack = Color::grey(0);
inline constexpr Color kClear = Color::grey(0, 0);

}  // namespace engine
