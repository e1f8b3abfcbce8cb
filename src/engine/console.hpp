/*
 * Formats arguments with fmt and hands the finished text to printLine, the one function an
 * implementation must supply.
 */
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace engine {

/// Plain lines, with no levels.
class Console {
public:
    virtual ~Console() = default;

    virtual void printLine(std::string_view line) = 0;

    template <class... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) {
        printLine(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
