#include "service/session.hpp"

#include <array>
#include <chrono>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "service/clients.hpp"
#include "service/form.hpp"

namespace service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;

constexpr std::size_t kMaxTargetBytes = 8192;
constexpr std::size_t kMaxHeaderBytes = 16384;
constexpr std::size_t kMaxBodyBytes = 8192;
constexpr std::chrono::seconds kRequestTime{10};  ///< From the connection to the last byte of the request.
constexpr std::chrono::seconds kReplyTime{10};
constexpr std::chrono::seconds kLingerTime{1};
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";

using Parser = http::request_parser<http::string_body>;
using Header = Parser::value_type;

/// Only a short, plain form is worth reading.
std::optional<Reply> refuseBody(const Header& header) {
    const auto length = wholeNumber(header[http::field::content_length]);
    if (!length || header.count(http::field::transfer_encoding) != 0) {
        return errorReply(Status::lengthRequired, "the body needs a Content-Length");
    }
    if (std::cmp_greater(*length, kMaxBodyBytes)) return errorReply(Status::tooLarge, "the body is too large");
    if (header.count(http::field::content_encoding) != 0 ||
        !header[http::field::content_type].starts_with("application/x-www-form-urlencoded")) {
        return errorReply(Status::wrongEncoding, "the body must be a plain URL-encoded form");
    }
    return std::nullopt;
}

std::optional<Reply> refusalOf(const error_code& error) {
    if (error == http::error::header_limit) return errorReply(Status::tooLong, "the request is malformed or too long");
    if (error == http::error::body_limit) return errorReply(Status::tooLarge, "the body is too large");
    return errorReply(Status::malformed, "the request is malformed or too long");
}

Request translate(const Header& from, std::string client) {
    const std::string_view target = from.target();
    Request request{.client = std::move(client),
                    .method = std::string(from.method_string()),
                    .path = std::string(target.substr(0, target.find('?'))),
                    .apiKey = std::string(from["X-API-Key"])};
    // Split before decoding, so that an encoded slash stays within its segment.
    for (std::string_view rest = request.path; rest.starts_with('/');) {
        const std::string_view segment = rest.substr(1, rest.find('/', 1) - 1);
        request.segments.push_back(percentDecoded(segment, /*plusIsSpace=*/false));
        rest.remove_prefix(segment.size() + 1);
    }
    if (from.method() == http::verb::post) request.form = formFields(from.body());
    return request;
}

/// Over TCP, or over a socket file, which only this machine can reach.
template <class Protocol>
class Session : public std::enable_shared_from_this<Session<Protocol>> {
public:
    using Socket = typename Protocol::socket;

    Session(Socket socket, Peer peer)
        : executor_(socket.get_executor()),
          stream_(std::move(socket)),
          peer_(std::move(peer)),
          deadline_(std::chrono::steady_clock::now() + kRequestTime),
          waitTimer_(executor_) {
        parser_.header_limit(kMaxHeaderBytes);
        parser_.body_limit(kMaxBodyBytes);
    }

    void start(Shares& shares, const Dispatch& dispatch) {
        // Until its request says whose it is, a proxy's connection is held by no player.
        const std::string holder = peer_.isProxy ? "via " + peer_.client : peer_.client;
        // A newcomer's admission ends this connection from another connection's line: the end joins this one's.
        auto share = shares.admit(
            holder,
            [weak = this->weak_from_this(), executor = executor_] {
                asio::post(executor, [weak] {
                    if (auto self = weak.lock()) self->end();
                });
            },
            !peer_.isProxy);
        if (!share) return;
        share_.emplace(std::move(*share));
        error_code ignored;
        if constexpr (std::is_same_v<Protocol, asio::ip::tcp>) {
            stream_.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        }
        dispatch_ = &dispatch;
        stream_.expires_at(deadline_);
        http::async_read_header(
            stream_, buffer_, parser_,
            [self = this->shared_from_this()](error_code error, std::size_t) { self->onHeader(error); });
    }

private:
    void onHeader(const error_code& error) {
        if (error) return refuse(error);
        const Header& header = parser_.get();
        if (peer_.isProxy && !share_->moveTo(forwardedClient(header))) {
            return send(errorReply(Status::busy, "this client has too many connections open"));
        }
        if (header.target().size() > kMaxTargetBytes)
            return send(errorReply(Status::tooLong, "the request is malformed or too long"));
        if (header.method() == http::verb::post) {
            if (auto refusal = refuseBody(header)) return send(std::move(*refusal));
        }
        if (parser_.is_done()) return dispatch();
        if (beast::iequals(header[http::field::expect], "100-continue")) {
            asio::async_write(stream_, asio::buffer(kGoOn),
                              [self = this->shared_from_this()](error_code error, std::size_t) {
                                  if (error) return;
                                  self->readBody();
                              });
            return;
        }
        readBody();
    }

    /// The proxy's own entry, or the proxy itself when it gives none that reads.
    std::string forwardedClient(const Header& header) const {
        const auto last = [&](std::string_view name) {
            std::string_view value;
            for (auto [field, end] = header.equal_range(name); field != end; ++field) value = field->value();
            return value;
        };
        const auto address = forwardedAddress(last("X-Forwarded-For"), last("Forwarded"));
        return address ? clientOf(*address) : peer_.client;
    }

    void readBody() {
        http::async_read(stream_, buffer_, parser_, [self = this->shared_from_this()](error_code error, std::size_t) {
            if (error) return self->refuse(error);
            self->dispatch();
        });
    }

    /// A peer that sent nothing, or ran out of time, is not worth a reply.
    void refuse(const error_code& error) {
        if (error == beast::error::timeout || !parser_.got_some()) return;
        send(*refusalOf(error));
    }

    void dispatch() {
        // Kept alive by the reply's handlers, however long the request takes to be answered.
        const auto self = this->shared_from_this();
        Respond respond(
            [self](Reply reply) {
                asio::post(self->executor_,
                           [self, reply = std::move(reply)]() mutable { self->send(std::move(reply)); });
            },
            [self](std::chrono::steady_clock::duration wait, Respond::Stop stop) {
                asio::post(self->executor_,
                           [self, wait, stop = std::move(stop)]() mutable { self->awaitUpTo(wait, std::move(stop)); });
            });
        awaiting_ = true;
        (*dispatch_)(translate(parser_.get(), share_->client()), std::move(respond));
        watchForHangUp();
    }

    /// While the reply is awaited, the peer has nothing more to send: what it sends is dropped, and its end of the
    /// connection, or an end from this side, stops the wait.
    void watchForHangUp() {
        stream_.expires_never();
        stream_.async_read_some(asio::buffer(scrap_), [self = this->shared_from_this()](error_code error, std::size_t) {
            if (!self->awaiting_) return;
            if (!error) return self->watchForHangUp();
            self->hungUp_ = true;
            self->stopWaiting();
        });
    }

    void awaitUpTo(std::chrono::steady_clock::duration wait, Respond::Stop stop) {
        if (!awaiting_) return;
        stop_ = std::move(stop);
        if (hungUp_) return stopWaiting();
        waitTimer_.expires_after(wait);
        waitTimer_.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error) self->stopWaiting();
        });
    }

    void stopWaiting() {
        waitTimer_.cancel();
        if (auto stop = std::exchange(stop_, nullptr)) stop();
    }

    /// The place was given to a newcomer.
    void end() {
        stream_.close();
        stopWaiting();
    }

    void send(Reply reply) {
        if (awaiting_) {
            awaiting_ = false;
            stop_ = nullptr;
            waitTimer_.cancel();
            error_code ignored;
            stream_.socket().cancel(ignored);  // The watch for a hang-up; its handler now sees that the reply came.
        }
        response_.result(static_cast<unsigned>(reply.status));
        response_.set(http::field::content_type, reply.contentType);
        response_.set(http::field::cache_control, "no-store");
        response_.keep_alive(false);
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        stream_.expires_after(kReplyTime);
        http::async_write(stream_, response_, [self = this->shared_from_this()](error_code error, std::size_t) {
            if (!error) self->linger();
        });
    }

    /// Lets the reply reach a peer that is still sending: closing on unread bytes would reset the connection.
    void linger() {
        error_code ignored;
        stream_.socket().shutdown(asio::socket_base::shutdown_send, ignored);
        stream_.expires_after(kLingerTime);
        drain();
    }

    void drain() {
        stream_.async_read_some(asio::buffer(scrap_), [self = this->shared_from_this()](error_code error, std::size_t) {
            if (!error) self->drain();
        });
    }

    const asio::any_io_executor executor_;  ///< The connection's own line: its handlers never run side by side.
    beast::basic_stream<Protocol> stream_;
    Peer peer_;
    std::optional<Share> share_;
    std::chrono::steady_clock::time_point deadline_;
    const Dispatch* dispatch_ = nullptr;
    beast::flat_buffer buffer_{kMaxHeaderBytes + kMaxBodyBytes};
    Parser parser_;
    http::response<http::string_body> response_{http::status::ok, 11};
    std::array<char, 1024> scrap_{};
    bool awaiting_ = false;  ///< The request was handed on, and its reply has not come.
    bool hungUp_ = false;
    Respond::Stop stop_;
    asio::steady_timer waitTimer_;
};

}  // namespace

void startSession(asio::ip::tcp::socket socket, Shares& shares, const Peer& peer, const Dispatch& dispatch) {
    std::make_shared<Session<asio::ip::tcp>>(std::move(socket), peer)->start(shares, dispatch);
}

void startSession(asio::local::stream_protocol::socket socket, Shares& shares, const Peer& peer,
                  const Dispatch& dispatch) {
    std::make_shared<Session<asio::local::stream_protocol>>(std::move(socket), peer)->start(shares, dispatch);
}

}  // namespace service
