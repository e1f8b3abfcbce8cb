#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// A measurement that only a new process can take: of start-up, of cold caches, of memory.
/// For each round, its benchmark starts this program again with `kProbeOption` and the probe's name.
struct Probe {
    enum class Figure {
        milliseconds,
        megabytes,
        moment,  ///< A reading of `nowInMilliseconds`, which is reported as the time since the process was started.
        cores,   ///< Seconds of processor time, of all its threads, for each second of the wall clock.
    };

    std::string name;
    Figure figure;
    std::function<double()> measure;
};

constexpr std::string_view kProbeOption = "--probe";

/// By a clock that all processes share.
double nowInMilliseconds();

std::vector<Probe> screenProbes();
/// The first is the yardstick for the others.
std::vector<Probe> idleProbes();

/// Measures in a new process, and gives its figure.
double askNewProcess(const Probe& probe);

/// Makes a benchmark of each probe.
void registerProbes();
/// Makes a benchmark of each idle probe but the first, which it measures beside.
void registerIdleBenchmarks();
/// Measures in this process, and prints the figure as the last line.
void answerProbe(std::string_view name);

}  // namespace bench
