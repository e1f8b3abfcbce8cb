/*
 * Turns the command line into an `Options` value and runs the program with it. Each option's text
 * goes through a callback that converts and stores it while the parser works. A value that does
 * not convert throws, and `runProgram` turns that, like any standard exception from the run
 * itself, into one line and a failing status.
 */
#include "app/options.hpp"

#include <charconv>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

// Only for the help and the error text: names are matched against `host::kProfiles`, so a change
// there must be repeated here.
constexpr const char* kProfileNames = "android|ios|desktop|simulator";

host::Profile profileNamed(const std::string& name) {
    for (const host::Profile profile : host::kProfiles) {
        if (nameOf(profile) == name) return profile;
    }
    throw std::runtime_error(fmt::format("there is no profile named \"{}\": take {}", name, kProfileNames));
}

// The library's own reading would let a negative or an oversized number wrap round.
std::uint64_t seedFrom(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must reach the string's terminator: "12x" stops at the x and is refused. "-1" and
    // an empty text give an error, as does a number beyond 64 bits.
    if (error != std::errc() || *end != '\0') {
        throw std::runtime_error(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
    }
    return seed;
}

/// Nothing when the command line asked for help, and got it.
std::optional<Options> parse(const Program& program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser(program.description, program.name);
    // The callbacks write to `options` by reference, so it must outlive the parsing.
    const auto add = [&](const char* name, const char* value, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    add("--profile", kProfileNames, "What the run time reports itself to be; default android",
        [&](const std::string& name) { options.profile = profileNamed(name); });
    add("--documents", "DIR", "The folder of saved files; default the user's data folder",
        [&](const std::string& folder) { options.documents = folder; });
    add("--settings", "FILE", "JSON laid over data/settings.json",
        [&](const std::string& file) { options.settings = file; });
    add("--scene", "NAME", "Go to this scene in place of the splash",
        [&](const std::string& name) { options.scene = name; });
    add("--seed", "N", "First seed of the random generator",
        [&](const std::string& number) { options.seed = seedFrom(number); });
    parser.add_flag("--notification", options.notification, "Start as if opened from a reminder");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }
    return options;
}

}  // namespace

int runProgram(const Program& program, int argc, const char* const* argv) try {
    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    // After help there are no options, so nothing runs and the status is still success.
    if (const auto options = parse(program, argc, argv)) program.run(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << program.name << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace app
