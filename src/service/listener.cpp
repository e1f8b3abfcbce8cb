#include "service/listener.hpp"

#include <algorithm>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "service/clients.hpp"
#include "service/session.hpp"
#include "service/shares.hpp"
#include "service/workers.hpp"

namespace service {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Out of descriptors, the acceptor tries again after a while, and the connection waits in the backlog.
constexpr std::chrono::milliseconds kOverloadPause{10};

asio::ip::address plain(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

std::vector<asio::ip::address> addresses(const std::vector<std::string>& texts) {
    std::vector<asio::ip::address> list;
    for (const std::string& text : texts) {
        boost::system::error_code error;
        list.push_back(plain(asio::ip::make_address(text, error)));
        if (error) throw std::runtime_error(fmt::format("a trusted proxy is an IP address, not {}", text));
    }
    return list;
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
    Impl(const std::string& host, int port, const Limits& limits, Listener::Handler handler)
        : handler_(std::move(handler)),
          proxies_(addresses(limits.trustedProxies)),
          shares_(limits.maxConnections, kMaxConnectionsOfOneClient),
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
        const asio::ip::address address = plain(peer.address());
        startSession(std::move(socket), shares_,
                     {.client = clientOf(address), .isProxy = std::ranges::find(proxies_, address) != proxies_.end()},
                     dispatch_);
    }

    Listener::Handler handler_;
    const std::vector<asio::ip::address> proxies_;
    Shares shares_;  // Before the context, whose sessions hold shares.
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer pause_{context_};
    Workers workers_{kAnsweringThreads};  // Goes before the context, while the sessions of its dropped tasks can.
    Dispatch dispatch_;
    std::thread network_;
};

Listener::Listener(const std::string& host, int port, const Limits& limits, Handler handler)
    : impl_(std::make_unique<Impl>(host, port, limits, std::move(handler))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->port();
}

}  // namespace service
