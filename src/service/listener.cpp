#include "service/listener.hpp"

#include <future>
#include <list>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "service/connection.hpp"

namespace service {
namespace {

constexpr std::int64_t kMaxBodyBytes = 8192;
constexpr int kOverloadPauseMs = 10;

/// A descriptor that becomes readable, for good, once it is raised.
class StopSignal {
public:
    StopSignal() {
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    }
    ~StopSignal() {
        for (const int end : ends_) ::close(end);
    }
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void raise() { [[maybe_unused]] const ssize_t written = ::write(ends_[1], "!", 1); }
    int descriptor() const { return ends_[0]; }

private:
    std::array<int, 2> ends_{};
};

/// A connection as httplib wants to see it.
class ConnectionStream final : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection_(connection) {}

    ssize_t read(char* into, size_t size) override {
        const std::string_view bytes = connection_.read(size);
        return bytes.empty() ? -1 : static_cast<ssize_t>(bytes.copy(into, size));
    }
    ssize_t write(const char* from, size_t size) override {
        return connection_.write({from, size}) ? static_cast<ssize_t>(size) : -1;
    }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return connection_.socket(); }

private:
    Connection& connection_;
};

/// Turns off what httplib would otherwise do for a peer: partial and compressed replies, and routing on the
/// decoded path, in which an encoded slash is no longer told from a real one.
void simplify(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.path = "/";
}

/// Only a short, plain form is worth reading.
std::optional<Reply> refuseBody(const httplib::Request& request) {
    const auto length = wholeNumber(request.get_header_value("Content-Length"));
    if (!length || request.has_header("Transfer-Encoding")) {
        return errorReply(Status::lengthRequired, "the body needs a Content-Length");
    }
    if (*length > kMaxBodyBytes) return errorReply(Status::tooLarge, "the body is too large");
    if (request.has_header("Content-Encoding") ||
        !request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        return errorReply(Status::wrongEncoding, "the body must be a plain URL-encoded form");
    }
    return std::nullopt;
}

Request translate(const httplib::Request& from) {
    Request request{.method = from.method,
                    .path = from.target.substr(0, from.target.find('?')),
                    .apiKey = from.get_header_value("X-API-Key"),
                    .form = {from.params.begin(), from.params.end()}};
    for (std::string_view rest = request.path; rest.starts_with('/');) {
        const std::string segment(rest.substr(1, rest.find('/', 1) - 1));
        request.segments.push_back(httplib::detail::decode_url(segment, /*convert_plus_to_space=*/false));
        rest.remove_prefix(segment.size() + 1);
    }
    return request;
}

void fill(httplib::Response& response, const Reply& reply) {
    response.status = static_cast<int>(reply.status);
    response.set_header("Cache-Control", "no-store");
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

// httplib binds, parses and writes. The accepting is done here, because its own loop starts a fixed pool of threads,
// which long polls would use up, and takes seconds to stop while a connection is open.
class Listener::Impl final : private httplib::Server {
public:
    Impl(const std::string& host, int port, Listener::Handler handler) : handler_(std::move(handler)) {
        installHandlers();
        bindTo(host, port);
        acceptor_ = std::thread([this] { acceptUntilStopped(); });
    }

    ~Impl() override {
        stopSignal_.raise();
        acceptor_.join();
        ::close(svr_sock_);
    }

    int port() const { return port_; }

private:
    void installHandlers() {
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const auto reply = request.method == "POST" ? refuseBody(request) : handler_(translate(request));
            if (reply) fill(response, *reply);
            return reply ? HandlerResponse::Handled : HandlerResponse::Unhandled;
        });
        Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            fill(response, handler_(translate(request)));
        });
        set_error_handler([](const httplib::Request& /*request*/, httplib::Response& response) {
            if (!response.body.empty()) return;
            fill(response, errorReply(static_cast<Status>(response.status), "the request is malformed or too long"));
        });
    }

    void bindTo(const std::string& host, int port) {
        // The default options would let two services share one port without either noticing.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        if (port == 0) {
            port_ = bind_to_any_port(host);
        } else if (port > 0 && std::in_range<std::uint16_t>(port) && bind_to_port(host, port)) {
            port_ = port;
        }
        if (port_ <= 0) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: the address is in use or is not this machine's", host, port));
        }
        ::listen(svr_sock_, SOMAXCONN);  // httplib leaves room for only five waiting connections.
        ::fcntl(svr_sock_, F_SETFL, O_NONBLOCK);
    }

    void acceptUntilStopped() {
        std::list<std::future<void>> serving;  // Destroying one waits for its thread.
        std::array watched{pollfd{stopSignal_.descriptor(), POLLIN, 0}, pollfd{svr_sock_, POLLIN, 0}};
        while (::poll(watched.data(), watched.size(), -1) < 0 || watched[0].revents == 0) {
            serving.remove_if([](const std::future<void>& task) {
                return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            });
            if (std::ssize(serving) >= kMaxConnections || !acceptOne(serving)) {
                ::poll(watched.data(), 1, kOverloadPauseMs);
            }
        }
    }

    bool acceptOne(std::list<std::future<void>>& serving) {
        const int socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) return false;
        try {
            serving.push_back(std::async(std::launch::async, [this, socket] { serve(socket); }));
            return true;
        } catch (const std::system_error&) {  // No thread to be had: this peer is dropped, the service goes on.
            ::close(socket);
            return false;
        }
    }

    void serve(int socket) {
        Connection connection(socket, stopSignal_.descriptor());
        ConnectionStream stream(connection);
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, simplify);
        connection.finish();
    }

    Listener::Handler handler_;
    StopSignal stopSignal_;
    int port_ = 0;
    std::thread acceptor_;
};

Listener::Listener(const std::string& host, int port, Handler handler)
    : impl_(std::make_unique<Impl>(host, port, std::move(handler))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->port();
}

}  // namespace service
