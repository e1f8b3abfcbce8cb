/*
 * Takes figures that need a fresh process. In the parent, a benchmark's rounds call
 * `askNewProcess`, which runs this same executable with a probe's name; in that child,
 * `answerProbe` looks the name up, measures and prints. The printed last line and the exit status
 * are all that passes back, so a probe may print other lines before its figure.
 */
#include "bench/probes.hpp"

#include <array>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/measures.hpp"

namespace bench {
namespace {

constexpr int kProcessesPerProbe = 5;

/// The slowest machine that the game is for, on the day it is installed. The caller's own variables hold over these.
void assumePlainMachine() {
    constexpr std::array<std::pair<const char*, const char*>, 4> kVariables{{
        {"SDL_VIDEODRIVER", "offscreen"},
        {"LIBGL_ALWAYS_SOFTWARE", "true"},
        {"MESA_SHADER_CACHE_DISABLE", "true"},
        {"ALSOFT_DRIVERS", "null"},
    }};
    for (const auto& [name, value] : kVariables) setenv(name, value, /*replace=*/0);
}

}  // namespace

double askNewProcess(const Probe& probe) {
    // The id is this process's, put in before the shell starts, as /proc/self/exe would name the
    // shell there. With `exec` the program replaces the shell, so `pclose` gets its own status.
    const std::string command = fmt::format("exec /proc/{}/exe {} {}", getpid(), kProbeOption, probe.name);
    const double start = nowInMilliseconds();
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start a process for " + probe.name);
    std::string lastLine;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), output);) lastLine = line.data();
    if (pclose(output) != 0) throw std::runtime_error(probe.name + " failed");
    // A moment is a clock reading, not a duration: started at 5000 and answering 5420, the probe
    // took 420 ms. Other figures stand as printed.
    return std::stod(lastLine) - (probe.figure == Probe::Figure::moment ? start : 0);
}

namespace {

void runProbe(benchmark::State& state, const Probe& probe) {
    std::vector<double> figures;
    for ([[maybe_unused]] auto iteration : state) figures.push_back(askNewProcess(probe));
    const std::string unit = probe.figure == Probe::Figure::megabytes ? "MB" : "Ms";
    state.counters["median" + unit] = median(figures);
    state.counters["worst" + unit] = std::ranges::max(figures);
}

}  // namespace

double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void registerProbes() {
    for (const Probe& probe : screenProbes()) {
        benchmark::RegisterBenchmark(probe.name.c_str(), runProbe, probe)
            ->Iterations(rounds(kProcessesPerProbe))
            ->Unit(benchmark::kSecond);
    }
    registerIdleBenchmarks();
}

void answerProbe(std::string_view name) {
    std::vector<Probe> probes = screenProbes();
    std::ranges::move(idleProbes(), std::back_inserter(probes));
    const auto probe = std::ranges::find(probes, name, &Probe::name);
    if (probe == probes.end()) throw std::runtime_error(fmt::format("there is no probe named \"{}\"", name));
    // Must come before `measure`, as SDL, Mesa and OpenAL read these variables when they start up
    // in this process.
    assumePlainMachine();
    fmt::print("{}\n", probe->measure());
}

}  // namespace bench
