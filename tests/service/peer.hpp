#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/network.hpp"
#include "service/server.hpp"

namespace service::test {

using engine::percentEncode;
using nlohmann::json;

/// The shipped keys, a database in memory, and as many network threads as VELGRIN_NETWORK_THREADS asks for (one
/// unless it is set), so that a run under the thread sanitizer can have the connections' handlers on two.
Config shippedConfig();
int networkThreads();

struct Answer {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;

    json decoded() const { return json::parse(body); }
};

/// A loopback connection that sends its bytes exactly as given, which an HTTP client would not. Another loopback
/// address, such as 127.0.0.2, makes it another client of the service.
class Call {
public:
    Call(int port, std::string_view bytes, const char* from = "127.0.0.1");
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    int socket() const { return socket_; }
    Answer answer() const;

private:
    int socket_;
};

std::string getRequest(std::string_view target);
std::string postRequest(std::string_view target, std::string_view body, std::string_view key = shippedConfig().apiKey);
std::string scoreRequest(std::string_view endpoint, std::string_view data);
std::string publishTarget(std::string_view channel, std::string_view message);
std::string subscribeTarget(std::string_view channel, std::string_view token);

/// A user of the score service, made on construction.
struct Player {
    Player(int port, std::string device, const std::string& name = "Anonymous", const std::string& country = "BR");

    /// `data` with the player's two ids, unless it has its own.
    json signedData(json data) const;
    Answer ask(std::string_view endpoint, json data) const;
    std::string rename(const std::string& name) const;
    Answer save(const std::string& board, int ticks, const std::string& car = "1|1") const;
    json page(const std::string& board) const;

    int port;
    std::string device;
    std::string user;
};

}  // namespace service::test
