#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

enum class Status {
    ok = 200,
    malformed = 400,
    unauthorized = 401,
    forbidden = 403,
    notFound = 404,
    wrongMethod = 405,
    lengthRequired = 411,
    tooLarge = 413,
    tooLong = 414,
    wrongEncoding = 415,
    busy = 429,
    failed = 500,
};

struct Request {
    std::string client;  ///< Whom the request counts against: its peer's address, or the one its proxy reports.
    std::string method;
    std::string path;                   ///< As it was sent, less the query.
    std::vector<std::string> segments;  ///< The path split at its slashes and only then percent-decoded.
    std::string apiKey;
    std::map<std::string, std::string> form;
};

struct Reply {
    Status status = Status::ok;
    std::string body;
    std::string contentType = "application/json";
};

/// Takes the reply to a request, once, on any thread. Copies share the one request.
class Respond {
public:
    using Stop = std::function<void()>;
    using Send = std::function<void(Reply)>;
    using Await = std::function<void(std::chrono::steady_clock::duration, Stop)>;

    explicit Respond(Send send, Await await = {}) : send_(std::move(send)), await_(std::move(await)) {}

    void operator()(Reply reply) const { send_(std::move(reply)); }

    /// For a reply that waits: `stop` is called once, in the connection's own strand, when the time is up or the peer
    /// has hung up, unless the reply came before. It is to bring the reply at once, which gives the wait's place back.
    void stopAfter(std::chrono::steady_clock::duration wait, Stop stop) const {
        if (await_) await_(wait, std::move(stop));
    }

private:
    Send send_;
    Await await_;
};

/// A text fixed at compile time. The game recognises replies by substrings, so an error must never echo its input.
class Reason {
public:
    consteval Reason(const char* text) : text_(text) {}
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

/// Thrown by a route to turn its request down.
struct Refusal {
    Status status;
    Reason reason;
};

Reply errorReply(Status status, Reason reason);

/// Throws the refusal unless the condition holds.
void require(bool condition, Status status, Reason reason);

/// Takes the same time wherever the two differ. Nothing matches an empty secret.
bool matchesSecret(std::string_view given, std::string_view secret);

/// The value of a text made only of decimal digits.
std::optional<std::int64_t> wholeNumber(std::string_view digits);

}  // namespace service
