// The built-in web service under a crowd, as its own program. VELGRIN_COMPARED_SERVICE may name another build of
// that program, which is then measured in the same run, in the same way.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/measures.hpp"
#include "engine/json.hpp"
#include "engine/network.hpp"
#include "support/loopback.hpp"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kDawdlers = 600;     // From one client.
constexpr int kCrowdClients = 20;  // And then from each of these,
constexpr int kDawdlersOfEachClient = 500;
constexpr int kPollsOfEachClient = 150;  // From two clients.
constexpr int kIdleConnections = 1000;   // From two clients.
constexpr int kBurst = 100;
constexpr int kRequestsInFlight = 16;
// Bounds the wait in `awaitAll`, so that a service that stops answering fails the run instead of
// hanging it.
constexpr auto kPatience = 30s;
constexpr int kMegabyteKiB = 1024;

/// A score request's reply comes at the end of its connection. A descriptor, which it closes.
class Exchange {
public:
    // The request is sent while the socket still blocks; only then is it made non-blocking, so
    // that `take` returns at once when nothing has come. MSG_NOSIGNAL keeps a connection closed
    // early by the service from killing the benchmark with SIGPIPE.
    Exchange(int port, const char* from, std::string_view bytes) : socket_(support::connectFrom(from, port)) {
        if (socket_ < 0) throw std::runtime_error(fmt::format("cannot connect from {}", from));
        ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    ~Exchange() { ::close(socket_); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    int socket() const { return socket_; }
    /// Takes what has come; true once the service has ended the connection.
    bool take() {
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0) reply_.append(buffer.data(), count);
        // Zero bytes mean that the service closed its side, and EAGAIN that there is nothing to
        // read yet. Any other error, such as a reset, also ends the exchange, so the reply may be
        // partial or empty; `succeeded` tells whether it began with a 200.
        return count == 0 || (count < 0 && errno != EAGAIN);
    }
    bool succeeded() const { return reply_.starts_with("HTTP/1.1 200"); }

private:
    int socket_;
    std::string reply_;
};

/// Waits for every exchange to end, and gives how long each took from `start`, in milliseconds.
std::vector<double> awaitAll(std::vector<std::unique_ptr<Exchange>>& exchanges, Clock::time_point start) {
    // Filled in the order in which the exchanges end, not in that of `exchanges`. The caller keeps
    // ownership; `open` only points at those still waiting.
    std::vector<double> waits;
    waits.reserve(exchanges.size());
    std::vector<Exchange*> open;
    open.reserve(exchanges.size());
    for (auto& exchange : exchanges) open.push_back(exchange.get());
    while (!open.empty() && Clock::now() - start < kPatience) {
        std::vector<pollfd> sockets;
        // Built anew in each turn, as `open` shrinks. Which sockets are ready is not looked up:
        // `poll` only puts the thread to sleep until something happens, or for 100 ms, so that the
        // patience is checked again, and then each open exchange is tried.
        sockets.reserve(open.size());
        for (const Exchange* exchange : open) sockets.push_back({exchange->socket(), POLLIN});
        ::poll(sockets.data(), sockets.size(), 100);
        std::erase_if(open, [&](Exchange* exchange) {
            if (!exchange->take()) return false;
            if (!exchange->succeeded()) throw std::runtime_error("a score request was refused");
            waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            return true;
        });
    }
    if (!open.empty()) throw std::runtime_error("score requests went unanswered");
    return waits;
}

/// The program on a free port of 127.0.0.1, with a new database, killed when the object ends.
class ServiceRun {
public:
    // Starts the service with its standard output on a pipe, and waits for the line that names its
    // port. Port 0 on the command line lets the system choose a free one, which can only be learnt
    // from that line.
    explicit ServiceRun(const fs::path& program) {
        fs::create_directories(folder_);
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const std::string database = (folder_ / "scores.db").string();
        const char* words[] = {program.c_str(), "--listen", "127.0.0.1:0", "--db", database.c_str(), nullptr};
        const int error = posix_spawn(&process_, words[0], &actions, nullptr, const_cast<char**>(words), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // Our copy of the writing end is closed by now. Were it still open, a service that died
        // before printing would leave `fscanf` waiting for good, as the pipe would not come to its
        // end.
        std::FILE* output = ::fdopen(ends[0], "r");
        // `posix_spawn` returns its error rather than setting errno. After a failed spawn, the
        // pipe is not read at all.
        const bool started = error == 0 && std::fscanf(output, "listening on http://127.0.0.1:%d", &port_) == 1;
        std::fclose(output);
        if (!started) throw std::runtime_error("cannot start " + program.string());
    }
    // The order matters: the process is killed, then waited for, which also clears its zombie, and
    // only then does the folder with its database go, when nothing can write there any more.
    ~ServiceRun() {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        fs::remove_all(folder_);
    }
    // A copy would kill the same process and remove the same folder a second time.
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;

    int port() const { return port_; }

    double residentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process_));
        for (std::string line; std::getline(status, line);) {
            // The line counts in KiB: "VmRSS:   20480 kB" is cut to "20480 kB", `stod` stops at
            // the space, and 20480 / 1024 gives 20.
            if (line.starts_with("VmRSS:"))
                return std::stod(line.substr(line.find_first_of("0123456789"))) / kMegabyteKiB;
        }
        throw std::runtime_error("no resident size");
    }

private:
    // Named after the benchmark's own process, so runs of two benchmark programs do not collide.
    // Within one program the name is the same each time, so one `ServiceRun` must end before the
    // next begins.
    fs::path folder_ = fs::temp_directory_path() / fmt::format("velgrin-service-bench-{}", ::getpid());
    pid_t process_ = 0;
    int port_ = 0;
};

struct Keys {
    std::string service;
    std::string subscribe;
};

// Reads the keys from the tree that the program lies in: /a/b/c/program leads to
// /a/data/settings.json. A compared build thus gets the keys of its own tree. A missing file or
// key throws.
Keys shippedKeys(const fs::path& program) {
    std::ifstream file(program.parent_path() / "../../data/settings.json");
    const engine::Json settings = engine::Json::parse(file);
    return {settings.at("serviceKey"), settings.at("subscribeKey")};
}

std::string scoreRequest(const Keys& keys, std::string_view endpoint, const engine::Json& data) {
    // Encoded first, because Content-Length must count the bytes that are sent, not those of the
    // plain JSON.
    const std::string body = "data=" + engine::percentEncode(data.dump());
    return fmt::format(
        "POST /velgrin/leaderboard/{}.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "X-API-Key: {}\r\nContent-Length: {}\r\n\r\n{}",
        endpoint, keys.service, body.size(), body);
}

/// Connections that stay open until the object ends, all from one client.
std::vector<std::unique_ptr<Exchange>> crowd(int port, const char* from, int size, std::string_view start) {
    std::vector<std::unique_ptr<Exchange>> crowd;
    crowd.reserve(static_cast<std::size_t>(size));
    // Each exchange sends `start` once and nothing after it. If that lacks the blank line that
    // ends the headers, the service is left with an unfinished request.
    for (int i = 0; i < size; ++i) crowd.push_back(std::make_unique<Exchange>(port, from, start));
    return crowd;
}

/// Keeps `kRequestsInFlight` requests going for a while, and counts those answered.
double requestsPerSecond(int port, const std::string& request, std::chrono::milliseconds time) {
    std::vector<std::unique_ptr<Exchange>> flying;
    int answered = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < time) {
        // Tops up to 16 before each wait, so a request that ends is soon replaced. Those still in
        // flight when the time is up are dropped uncounted, and the division is by the time that
        // really passed, which may exceed `time` a little.
        while (flying.size() < kRequestsInFlight)
            flying.push_back(std::make_unique<Exchange>(port, "127.0.0.2", request));
        std::vector<pollfd> sockets;
        sockets.reserve(flying.size());
        for (const auto& exchange : flying) sockets.push_back({exchange->socket(), POLLIN});
        ::poll(sockets.data(), sockets.size(), 100);
        answered += static_cast<int>(std::erase_if(flying, [](const auto& exchange) { return exchange->take(); }));
    }
    return answered / std::chrono::duration<double>(Clock::now() - start).count();
}

/// Dawdlers from many clients, more than the service holds: the fresh client's requests take the place of some.
std::vector<double> waitsUnderManyClients(int port, const std::string& request) {
    // Holds 20 times 500, or 10,000 connections, from loopback addresses of their own. It must
    // live until `awaitAll` returns, as its end closes them all and with that lifts the load.
    std::vector<std::vector<std::unique_ptr<Exchange>>> crowds;
    crowds.reserve(kCrowdClients);
    for (int client = 0; client < kCrowdClients; ++client) {
        const std::string from = fmt::format("127.0.0.{}", 10 + client);
        crowds.push_back(
            crowd(port, from.c_str(), kDawdlersOfEachClient, "POST /velgrin/leaderboard/saveScore.php HTTP/1.1\r\n"));
    }
    std::this_thread::sleep_for(1s);  // For the service to take them in, or turn them away.
    // Taken before the burst connects, so the time to connect under load is part of each wait.
    const auto start = Clock::now();
    std::vector<std::unique_ptr<Exchange>> burst;
    burst.reserve(kBurst);
    for (int i = 0; i < kBurst; ++i) burst.push_back(std::make_unique<Exchange>(port, "127.0.0.2", request));
    return awaitAll(burst, start);
}

// Each round starts a service with an empty database, and takes its speed and memory before the
// crowds come. The waits of all rounds are pooled; `figures` is overwritten in each, so those
// counters show the last round.
void serviceUnderCrowd(benchmark::State& state, const fs::path& program) {
    // Must come before the service is started: this process opens thousands of sockets, and a
    // child process inherits the limit.
    support::raiseOpenFileLimit();

    const Keys keys = shippedKeys(program);
    std::vector<double> waits;
    std::vector<double> waitsOfManyClients;
    std::map<std::string, double> figures;
    for ([[maybe_unused]] auto iteration : state) {
        const ServiceRun service(program);
        const int port = service.port();
        // The database is new, so the user is made first, and its reply awaited, before any
        // request asks for the score of "bench".
        Exchange made(
            port, "127.0.0.2",
            scoreRequest(
                keys, "createUserID",
                {{"deviceID", "bench"}, {"displayName", "Anonymous"}, {"userEmail", "null"}, {"country", "BR"}}));
        while (!made.take()) std::this_thread::sleep_for(1ms);
        const engine::Json ask{{"leaderboard", "1"}, {"gsiID", "bench"}, {"userID", "1"}};
        const std::string request = scoreRequest(keys, "getScore", ask);

        figures["requestsPerSecond"] = requestsPerSecond(port, request, rounds(2) == 1 ? 200ms : 2000ms);
        // The connections of the speed test closed when `requestsPerSecond` returned, so this is
        // the level without a crowd, though after some work.
        figures["megabytesIdle"] = service.residentMegabytes();
        {
            // The block's end closes these connections, so they add nothing to the load in the
            // next measurement.
            auto idle = crowd(port, "127.0.0.6", kIdleConnections / 2, "GET /");
            auto more = crowd(port, "127.0.0.7", kIdleConnections / 2, "GET /");
            std::this_thread::sleep_for(1s);
            figures["megabytesAt1000Connections"] = service.residentMegabytes();
        }

        {
            const std::string subscribe =
                fmt::format("GET /subscribe/{}/room/0/1 HTTP/1.1\r\nHost: x\r\n\r\n", keys.subscribe);
            // 600 unfinished requests and 300 polls are open before the clock starts. The burst
            // then comes from a client that has none of them, so its waits show what one client's
            // crowd costs another.
            const auto dawdlers =
                crowd(port, "127.0.0.1", kDawdlers, "POST /velgrin/leaderboard/saveScore.php HTTP/1.1\r\n");
            const auto polls = crowd(port, "127.0.0.3", kPollsOfEachClient, subscribe);
            const auto morePolls = crowd(port, "127.0.0.4", kPollsOfEachClient, subscribe);
            std::this_thread::sleep_for(100ms);  // For the service to take them all in.
            const auto start = Clock::now();
            std::vector<std::unique_ptr<Exchange>> burst;
            burst.reserve(kBurst);
            for (int i = 0; i < kBurst; ++i) burst.push_back(std::make_unique<Exchange>(port, "127.0.0.2", request));
            std::ranges::copy(awaitAll(burst, start), std::back_inserter(waits));
        }
        std::ranges::copy(waitsUnderManyClients(port, request), std::back_inserter(waitsOfManyClients));
    }
    // Sorted for the percentiles, which are read by position: 300 waits give index 297, the third
    // longest, and 100 give index 99, the longest.
    for (auto* list : {&waits, &waitsOfManyClients}) std::ranges::sort(*list);
    state.counters["p99WaitMs"] = waits[waits.size() * 99 / 100];
    state.counters["medianWaitMs"] = median(waits);
    state.counters["p99WaitMsOf20Clients"] = waitsOfManyClients[waitsOfManyClients.size() * 99 / 100];
    state.counters["medianWaitMsOf20Clients"] = median(waitsOfManyClients);
    for (const auto& [name, figure] : figures) state.counters[name] = figure;
}

BENCHMARK_CAPTURE(serviceUnderCrowd, built, fs::path(SERVICE_PROGRAM))->Iterations(rounds(3))->Unit(benchmark::kSecond);

// Initialised before `main` runs, so the benchmark is registered in time for
// `RunSpecifiedBenchmarks`. The value itself means nothing; it exists so that the lambda is
// called.
const bool kCompared = [] {
    if (const char* other = std::getenv("VELGRIN_COMPARED_SERVICE")) {
        benchmark::RegisterBenchmark("serviceUnderCrowd/compared", serviceUnderCrowd, fs::path(other))
            ->Iterations(rounds(3))
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
