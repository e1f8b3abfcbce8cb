#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace service {

/// An accepted socket, which it closes. The peer gets a limited time and a limited number of bytes for its
/// request, and every wait ends as soon as the descriptor `stopSignal` becomes readable.
class Connection {
public:
    Connection(int socket, int stopSignal);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int socket() const { return socket_; }

    /// Up to `size` bytes, valid until the next call; none at the end, on failure or past a limit.
    std::string_view read(std::size_t size);
    bool write(std::string_view bytes);

    /// Lets the reply reach a peer that is still sending: closing on unread bytes would reset the connection.
    void finish();

private:
    using Clock = std::chrono::steady_clock;

    bool waitFor(short event, Clock::time_point deadline) const;
    std::string_view receive(Clock::time_point deadline);

    int socket_;
    int stopSignal_;
    Clock::time_point readDeadline_;
    std::size_t received_ = 0;
    std::array<char, 4096> buffer_{};
    std::string_view unread_;
};

}  // namespace service
