#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace bench {

/// How often to repeat a measurement: as usual, or just once when VELGRIN_BENCH_ONCE is set.
inline int rounds(int usual) {
    return std::getenv("VELGRIN_BENCH_ONCE") ? 1 : usual;
}

template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// There must be at least one value.
inline double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace bench
