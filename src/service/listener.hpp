#pragma once

#include <functional>
#include <memory>
#include <string>

#include "service/exchange.hpp"

namespace service {

/// Speaks HTTP on one address. Each connection carries one request and has a thread only while it lasts, so an idle
/// listener costs one thread and a request that waits holds up no other.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Beyond this many, connections wait their turn in the system's backlog.
    static constexpr int kMaxConnections = 512;

    /// Throws std::runtime_error when the address cannot be had. `handler` is called on many threads at once.
    Listener(const std::string& host, int port, Handler handler);
    /// Drops every connection, and waits only for the handlers that are running.
    ~Listener();

    int port() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace service
