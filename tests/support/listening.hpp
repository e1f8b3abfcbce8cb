#pragma once

#include <thread>

#include <httplib.h>

namespace support {

/// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")), server_(server), thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

}  // namespace support
