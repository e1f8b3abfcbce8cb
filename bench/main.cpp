/*
 * Runs the benchmarks, or with `--probe` and a name just that probe; an exception ends either mode
 * with a failing status, which `askNewProcess` in the parent turns into an error.
 */
#include <iostream>

#include <benchmark/benchmark.h>

#include "bench/probes.hpp"

int main(int argc, char** argv) try {
    if (argc == 3 && argv[1] == bench::kProbeOption) {
        bench::answerProbe(argv[2]);
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::registerProbes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "velgrin-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
