#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace words {

/// What was asked of a word game cannot be done; the message says why.
class WordError : public std::runtime_error {
public:
    template <class... Args>
    explicit WordError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Draws until a value is acceptable. When none ever is, it throws with `failure` as the message.
template <class Draw, class Accept>
auto drawUntil(Draw draw, Accept accept, std::string_view failure) {
    // So many that even one good value in a thousand is never missed.
    constexpr int kMaxDraws = 100'000;
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        if (auto value = draw(); accept(value)) return value;
    }
    throw WordError("{}", failure);
}

}  // namespace words
