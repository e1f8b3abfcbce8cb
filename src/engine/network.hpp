#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock.hpp"

namespace engine {

using NamedValues = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    NamedValues headers;
    std::string body;
    Millis timeout = 30'000ms;
    std::size_t maxReplyBytes = std::size_t{4} << 20;
    bool longPoll = false;  ///< The server holds it open until it has news.
    /// Called as the reply comes in. `expected` is 0 while the size is unknown.
    std::function<void(std::size_t received, std::size_t expected)> onProgress;
};

struct HttpResponse {
    std::string error;  ///< Why no reply came; empty when one did, whatever its status.
    int status = 0;
    std::string body;

    bool isError() const { return !error.empty(); }
    bool succeeded() const { return !isError() && status / 100 == 2; }
};

using HttpCompletion = std::function<void(const HttpResponse&)>;
using RequestId = std::uint64_t;

/// The HTTP client. Game code reaches it through `Scope::request`.
class Network {
public:
    virtual ~Network() = default;

    virtual bool connected() const = 0;
    /// Never blocks and never completes from inside the call: the completion comes at the start of a later frame.
    virtual RequestId send(HttpRequest request, HttpCompletion completion) = 0;
    /// Drops a request under way; its completion is not called.
    virtual void cancel(RequestId request) = 0;
};

/// Everything but letters, digits and "-._~" as %XX: safe as one piece of a path or a query.
std::string percentEncode(std::string_view text);
/// The body of a form: name=value pairs joined by "&".
std::string formEncode(const NamedValues& fields);

}  // namespace engine
