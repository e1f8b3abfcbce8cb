/*
 * Turns the command line and the settings files into one configuration, and runs the server with
 * it until SIGINT or SIGTERM arrives. The files are read first and the command line's values are
 * assigned over the result. The address is parsed last, so a bad one fails before the server
 * exists. An exception on the way ends as one line on stderr and exit status 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "common/openFiles.hpp"
#include "common/shipped.hpp"
#include "service/exchange.hpp"
#include "service/server.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;
constexpr int kMostNetworkThreads = 64;

/// A file of the game's data. The program lives in build/<preset>/.
fs::path shipped(std::string_view file) {
    // Goes by the program's own place, not the working directory: from
    // /srv/game/build/debug/program, "data/settings.json" becomes /srv/game/data/settings.json.
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../.." / file).lexically_normal();
}

void setAddress(service::Config& config, std::string_view address) {
    // The last colon parts host from port, so "[::1]:8080" gives "[::1]" and 8080. Without any
    // colon, npos + 1 wraps to 0 and the whole text is tried as a port; the check for npos below
    // refuses it all the same.
    const std::size_t colon = address.rfind(':');
    const auto port = service::wholeNumber(address.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port || *port > kHighestPort) {
        throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8080");
    }
    std::string_view host = address.substr(0, colon);
    // The brackets only keep an IPv6 address apart from its port, and are no part of the host.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    config.host = host;
    config.port = static_cast<int>(*port);
}

void serveUntilInterrupted(const service::Config& config) {
    // Blocked before the server's threads start, so that they inherit the mask and the signal comes here.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    (void)common::raiseOpenFileLimit();  // Each connection is an open file.
    const service::Server server(config);
    fmt::print("listening on {}\n", server.url());
    // Stdout is fully buffered when it is a pipe or a file, and a program waiting there for this
    // line would not see it.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server in the ordinary way, which the signals' default
    // action would skip.
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string address;
    std::string database;
    std::string overlay;
    std::vector<std::string> proxies;
    int networkThreads = 1;
    CLI::App app("Velgrin's web service: leaderboards, privacy pages and messaging.");
    app.add_option("--listen", address, "Where to listen; port 0 takes a free one")->type_name("HOST:PORT")->required();
    app.add_option("--db", database, "The database, made if missing")->type_name("FILE")->required();
    app.add_option("--settings", overlay, "JSON laid over data/settings.json")->type_name("FILE");
    app.add_option("--trusted-proxy", proxies,
                   "A proxy whose X-Forwarded-For or Forwarded names its client; repeatable")
        ->type_name("ADDRESS");
    app.add_option("--network-threads", networkThreads, "Threads that the connections wait on")
        ->check(CLI::Range(1, kMostNetworkThreads));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is no failure: this prints it and gives status 0. Other parse errors are
        // std::exceptions too, and reach the handler at the end of main.
        return app.exit(help);
    }

    std::vector<fs::path> settings{shipped("data/settings.json")};
    if (!overlay.empty()) settings.emplace_back(overlay);
    service::Config config = service::readSettings(settings);
    config.database = database;
    config.trustedProxies = proxies;
    config.networkThreads = networkThreads;
    config.circuitBoards = service::readCircuitBoards(shipped(common::kCircuitList));
    setAddress(config, address);
    serveUntilInterrupted(config);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "velgrin-service: {}\n", failure.what());
    return 1;
}
