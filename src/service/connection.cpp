#include "service/connection.hpp"

#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace service {
namespace {

constexpr std::size_t kMaxRequestBytes = 32768;
constexpr std::chrono::seconds kTransferTime{10};
constexpr std::chrono::seconds kLingerTime{1};

bool isWorthRetrying(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

}  // namespace

Connection::Connection(int socket, int stopSignal)
    : socket_(socket), stopSignal_(stopSignal), readDeadline_(Clock::now() + kTransferTime) {}

Connection::~Connection() {
    ::close(socket_);
}

std::string_view Connection::read(std::size_t size) {
    if (unread_.empty() && received_ < kMaxRequestBytes) unread_ = receive(readDeadline_);
    const std::string_view bytes = unread_.substr(0, size);
    unread_.remove_prefix(bytes.size());
    return bytes;
}

bool Connection::write(std::string_view bytes) {
    const auto deadline = Clock::now() + kTransferTime;
    while (!bytes.empty() && waitFor(POLLOUT, deadline)) {
        const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (isWorthRetrying(count)) continue;
        if (count < 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return bytes.empty();
}

void Connection::finish() {
    ::shutdown(socket_, SHUT_WR);
    const auto deadline = Clock::now() + kLingerTime;
    while (!receive(deadline).empty()) {
    }
}

bool Connection::waitFor(short event, Clock::time_point deadline) const {
    std::array watched{pollfd{socket_, event, 0}, pollfd{stopSignal_, POLLIN, 0}};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left));
        if (!isWorthRetrying(ready)) return ready > 0 && watched[1].revents == 0;
    }
}

std::string_view Connection::receive(Clock::time_point deadline) {
    while (waitFor(POLLIN, deadline)) {
        const ssize_t count = ::recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (isWorthRetrying(count)) continue;
        if (count < 0) break;
        received_ += static_cast<std::size_t>(count);
        return {buffer_.data(), static_cast<std::size_t>(count)};
    }
    return {};
}

}  // namespace service
