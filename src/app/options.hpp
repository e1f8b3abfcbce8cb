#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/profile.hpp"

namespace app {

/// The command line of the game and of the driver.
struct Options {
    host::Profile profile = host::Profile::android;
    std::optional<std::filesystem::path> documents;
    std::optional<std::filesystem::path> settings;
    std::optional<std::string> scene;
    bool notification = false;
    std::optional<std::uint64_t> seed;
    /// Not on the command line: a test's own folder that holds data/.
    std::optional<std::filesystem::path> resources;
};

struct Program {
    std::string name;
    std::string description;
    std::function<void(const Options&)> run;
};

/// Runs the program with its command line, and gives the exit status. Any failure is one line on the standard error.
int runProgram(const Program& program, int argc, const char* const* argv);

}  // namespace app
