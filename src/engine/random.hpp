#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// SplitMix64 with its own range reduction: a seed gives the same draws under every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `low` to `high`, both included; `low` when the range is empty. Always one draw.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    double fraction();

    /// One entry of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return std::data(list)[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace engine
