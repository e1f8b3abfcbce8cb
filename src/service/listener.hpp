#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "service/exchange.hpp"

namespace service {

/// Speaks HTTP on one address. Connections wait on a network thread or two, which costs them little, and their
/// requests are answered on a few others. Each connection carries one request, and each client (an address, or an IPv6
/// network) may hold a share of the connections, so that no client keeps the others out.
class Listener {
public:
    /// Called on one of the answering threads. The request waits for `Respond`, however long it takes.
    using Handler = std::function<void(const Request&, Respond)>;

    static constexpr int kMaxConnectionsOfOneClient = 512;
    static constexpr int kAnsweringThreads = 4;

    struct Limits {
        int maxConnections = 4096;
        /// What the connections wait on. One is enough for many; a second shares out the parsing and the writing.
        int networkThreads = 1;
        /// Addresses whose requests name the client that they carry.
        std::vector<std::string> trustedProxies;
        /// Also listens there, when given: see `SocketFile`.
        std::filesystem::path socketFile;
    };

    /// Throws std::runtime_error when the address cannot be had, or a proxy's is not an address.
    Listener(const std::string& host, int port, const Limits& limits, Handler handler);
    /// Drops every connection, and waits only for the handlers that are running.
    ~Listener();

    int port() const;
    /// Where this process reaches the socket file; "" for none.
    std::string socketFile() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace service
