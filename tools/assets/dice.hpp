#pragma once

#include <cstdint>

namespace assets {

/// Random numbers that are the same under every compiler (SplitMix64).
/// Roll once per statement, or inside braces: the order of a call's arguments is up to the compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but not including, `high`.
    double between(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(between(0, count)); }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

}  // namespace assets
