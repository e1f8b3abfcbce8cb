/*
 * Forks a child that does the work and writes its result into a pipe, while the parent reads to
 * the end and then collects the child's exit status. The result counts only if the child exited
 * with success, so one that was killed halfway yields nothing rather than a part.
 */
#include "host/video/isolated.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

constexpr rlimit kProcessorSeconds{1, 1};
constexpr rlimit kNoCoreFile{0, 0};
// For work that is stuck without using the processor.
constexpr unsigned kWallSeconds = 10;

// A system call that a signal cut short is made again.
template <class Call>
auto uninterrupted(Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0 || errno != EINTR) return result;
    }
}

[[noreturn]] void workAndExit(const std::function<std::string()>& work, int output) {
    setrlimit(RLIMIT_CPU, &kProcessorSeconds);
    setrlimit(RLIMIT_CORE, &kNoCoreFile);
    // Nothing here handles the alarm's signal, whose default is to end the process.
    alarm(kWallSeconds);
    try {
        const std::string result = work();
        for (std::string_view rest = result; !rest.empty();) {
            const auto written = uninterrupted([&] { return write(output, rest.data(), rest.size()); });
            if (written < 0) _exit(EXIT_FAILURE);
            // A pipe may take fewer bytes than it was offered, so the rest goes into the next
            // write.
            rest.remove_prefix(written);
        }
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    // Unlike `exit`, this neither runs the exit handlers nor flushes the stdio buffers that were
    // copied from the parent.
    _exit(EXIT_SUCCESS);
}

std::string readToEnd(int input) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto count = uninterrupted([&] { return read(input, buffer.data(), buffer.size()); });
        if (count <= 0) return bytes;
        bytes.append(buffer.data(), count);
    }
}

}  // namespace

std::optional<std::string> runIsolated(const std::function<std::string()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    const auto [input, output] = ends;
    const pid_t child = fork();
    if (child == 0) workAndExit(work, output);

    // The read meets its end only once every writing end is closed, this one included.
    close(output);
    // Reading must come before waiting: a child whose result overfills the pipe cannot exit until
    // someone reads.
    std::string result = readToEnd(input);
    close(input);
    int status = 0;
    if (child < 0 || uninterrupted([&] { return waitpid(child, &status, 0); }) < 0) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
    return result;
}

}  // namespace host
