#include "service/listener.hpp"

#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "service/session.hpp"
#include "service/shares.hpp"
#include "service/workers.hpp"

namespace service {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Out of descriptors, the acceptor tries again after a while, and the connection waits in the backlog.
constexpr std::chrono::milliseconds kOverloadPause{10};
constexpr int kNetworkBits = 64;  ///< An IPv6 host may use any address of its network.

std::string clientOf(const tcp::endpoint& peer) {
    asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + kNetworkBits / 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

tcp::acceptor bound(asio::io_context& context, const std::string& host, int port) {
    const auto failure = [&] {
        return std::runtime_error(
            fmt::format("cannot listen on {}:{}: the address is in use or is not this machine's", host, port));
    };
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) throw failure();
    boost::system::error_code error;
    const auto endpoints = tcp::resolver(context).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    for (const auto& entry : endpoints) {
        tcp::acceptor acceptor(context);
        // Unlike a shared port, reusing the address lets no second service listen on it unnoticed.
        if (!acceptor.open(entry.endpoint().protocol(), error) &&
            !acceptor.set_option(tcp::acceptor::reuse_address(true), error) &&
            !acceptor.bind(entry.endpoint(), error) &&
            !acceptor.listen(asio::socket_base::max_listen_connections, error)) {
            return acceptor;
        }
    }
    throw failure();
}

}  // namespace

class Listener::Impl {
public:
    Impl(const std::string& host, int port, Listener::Handler handler)
        : handler_(std::move(handler)),
          acceptor_(bound(context_, host, port)),
          dispatch_([this](Request request, Respond respond) {
              const std::string client = request.client;
              workers_.run(client, [this, request = std::move(request), respond = std::move(respond)] {
                  handler_(request, respond);
              });
          }) {
        acceptNext();
        network_ = std::thread([this] { context_.run(); });
    }

    // The network stops first, so that it hands the workers nothing more. What they answer now is dropped.
    ~Impl() {
        context_.stop();
        network_.join();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void acceptNext() {
        acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (error) {
                pause_.expires_after(kOverloadPause);
                pause_.async_wait([this](boost::system::error_code) { acceptNext(); });
                return;
            }
            admit(std::move(socket));
            acceptNext();
        });
    }

    /// A client that holds its whole share has its new connection closed at once, rather than left in the backlog
    /// in front of everyone else's.
    void admit(tcp::socket socket) {
        boost::system::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        auto share = shares_.admit(clientOf(peer));
        if (!share) return;
        socket.set_option(tcp::no_delay(true), error);
        startSession(std::move(socket), std::move(*share), dispatch_);
    }

    Listener::Handler handler_;
    Shares shares_{kMaxConnections, kMaxConnectionsOfOneClient};  // Before the context, whose sessions hold shares.
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer pause_{context_};
    Workers workers_{kAnsweringThreads};  // Goes before the context, while the sessions of its dropped tasks can.
    Dispatch dispatch_;
    std::thread network_;
};

Listener::Listener(const std::string& host, int port, Handler handler)
    : impl_(std::make_unique<Impl>(host, port, std::move(handler))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->port();
}

}  // namespace service
