#include "service/listener.hpp"

#include <algorithm>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/core.h>

#include "service/clients.hpp"
#include "service/session.hpp"
#include "service/shares.hpp"
#include "service/socketFile.hpp"
#include "service/workers.hpp"

namespace service {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// What the connections of the socket file count against: no address can name it.
constexpr const char* kSocketFileClient = "socket file";

/// Out of descriptors, the acceptor tries again after a while, and the connection waits in the backlog.
constexpr std::chrono::milliseconds kOverloadPause{10};

std::vector<asio::ip::address> addresses(const std::vector<std::string>& texts) {
    std::vector<asio::ip::address> list;
    for (const std::string& text : texts) {
        boost::system::error_code error;
        list.push_back(unmapped(asio::ip::make_address(text, error)));
        if (error) throw std::runtime_error(fmt::format("a trusted proxy is an IP address, not {}", text));
    }
    return list;
}

using Strand = asio::strand<asio::thread_pool::executor_type>;

tcp::acceptor bound(const Strand& strand, const std::string& host, int port) {
    const auto failure = [&] {
        return std::runtime_error(
            fmt::format("cannot listen on {}:{}: the address is in use or is not this machine's", host, port));
    };
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) throw failure();
    boost::system::error_code error;
    const auto endpoints = tcp::resolver(strand).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    for (const auto& entry : endpoints) {
        tcp::acceptor acceptor(strand);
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
          network_(std::max(1, limits.networkThreads)),
          acceptor_(bound(accepting_, host, port)),
          port_(acceptor_.local_endpoint().port()),
          dispatch_([this](Request request, Respond respond) {
              const std::string client = request.client;
              workers_.run(client, [this, request = std::move(request), respond = std::move(respond)] {
                  handler_(request, respond);
              });
          }) {
        if (!limits.socketFile.empty()) socketFile_.emplace(accepting_, limits.socketFile);
        asio::post(accepting_, [this] {
            acceptNext(acceptor_, pause_);
            if (socketFile_) acceptNext(socketFile_->acceptor(), socketFilePause_);
        });
    }

    // The network stops first, so that it hands the workers nothing more. What they answer now is dropped.
    ~Impl() {
        network_.stop();
        network_.join();
    }

    int port() const { return port_; }
    std::string socketFile() const { return socketFile_ ? socketFile_->address() : ""; }

private:
    template <class Acceptor>
    void acceptNext(Acceptor& acceptor, asio::steady_timer& pause) {
        using Socket = typename Acceptor::protocol_type::socket;
        // Each connection's handlers run in a line of their own, on whichever network thread is free.
        acceptor.async_accept(asio::make_strand(network_), [this, &acceptor, &pause](error_code error, Socket socket) {
            if (error) {
                pause.expires_after(kOverloadPause);
                pause.async_wait([this, &acceptor, &pause](error_code) { acceptNext(acceptor, pause); });
                return;
            }
            admit(std::move(socket));
            acceptNext(acceptor, pause);
        });
    }

    /// A client that holds its whole share has its new connection closed at once, rather than left in the backlog
    /// in front of everyone else's.
    void admit(tcp::socket socket) {
        boost::system::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        const asio::ip::address address = unmapped(peer.address());
        startSession(std::move(socket), shares_,
                     {.client = clientOf(address), .isProxy = std::ranges::find(proxies_, address) != proxies_.end()},
                     dispatch_);
    }

    /// Only this machine reaches the socket file, and only the game and its tests are meant to: a client of its own.
    void admit(asio::local::stream_protocol::socket socket) {
        startSession(std::move(socket), shares_, {.client = kSocketFileClient}, dispatch_);
    }

    Listener::Handler handler_;
    const std::vector<asio::ip::address> proxies_;
    Shares shares_;  // Before the network, whose sessions hold shares.
    asio::thread_pool network_;
    Strand accepting_{asio::make_strand(network_)};
    tcp::acceptor acceptor_;
    const int port_;  ///< Read once, before the network uses the acceptor.
    std::optional<SocketFile> socketFile_;
    asio::steady_timer pause_{accepting_};
    asio::steady_timer socketFilePause_{accepting_};
    Workers workers_{kAnsweringThreads};  // Goes before the network, while the sessions of its dropped tasks can.
    Dispatch dispatch_;
};

Listener::Listener(const std::string& host, int port, const Limits& limits, Handler handler)
    : impl_(std::make_unique<Impl>(host, port, limits, std::move(handler))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->port();
}

std::string Listener::socketFile() const {
    return impl_->socketFile();
}

}  // namespace service
