/*
 * Speaks to the service as a client would, with hand-built HTTP requests over loopback sockets. A
 * Call sends its request when constructed and reads the reply only in answer(), so a test can keep
 * many requests open at once. A Player registers itself on construction and then adds its identity
 * to whatever it asks.
 */
#include "peer.hpp"

#include <array>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback.hpp"

namespace service::test {

// The files are read once and each caller gets a copy of its own to change. The paths are
// relative, so the tests must run from the folder that holds data.
Config shippedConfig() {
    static const Config shipped = [] {
        Config config = readSettings({"data/settings.json"});
        config.circuitBoards = readCircuitBoards("data/json/circuit/circuit2.json");
        return config;
    }();
    Config config = shipped;
    config.database = ":memory:";
    config.networkThreads = networkThreads();
    return config;
}

int networkThreads() {
    const char* threads = std::getenv("VELGRIN_NETWORK_THREADS");
    return threads != nullptr ? std::stoi(threads) : 1;
}

Call::Call(int port, std::string_view bytes, const char* from) : socket_(support::connectFrom(from, port)) {
    // MSG_NOSIGNAL turns a connection closed by the peer into an error, where SIGPIPE would end
    // the whole test program.
    if (socket_ >= 0) ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Call::~Call() {
    ::close(socket_);
}

// Ends the sending side and then reads until the server closes the connection, so it blocks for as
// long as the server holds the reply back. Without a complete header, as when the service was
// killed, the answer is a default one.
Answer Call::answer() const {
    ::shutdown(socket_, SHUT_WR);
    std::string reply;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = ::read(socket_, buffer.data(), buffer.size())) > 0;) {
        reply.append(buffer.data(), count);
    }
    const std::size_t gap = reply.find("\r\n\r\n");
    if (gap == std::string::npos) return {};
    // In "HTTP/1.1 200 OK" the text from the first space on is " 200 OK", from which stoi skips
    // the space and stops after 200.
    return {.status = std::stoi(reply.substr(reply.find(' '))), .body = reply.substr(gap + 4)};
}

std::string getRequest(std::string_view target) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", target);
}

std::string postRequest(std::string_view target, std::string_view body, std::string_view key) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nX-API-Key: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        target, key, body.size(), body);
}

std::string scoreRequest(std::string_view endpoint, std::string_view data) {
    // Unescaped, an & in the JSON would end the form field and a + would be read as a space.
    return postRequest(fmt::format("/velgrin/leaderboard/{}.php", endpoint), "data=" + percentEncode(data));
}

std::string publishTarget(std::string_view channel, std::string_view message) {
    const Config config = shippedConfig();
    return fmt::format("/publish/{}/{}/0/{}/0/{}?uuid=a", config.publishKey, config.subscribeKey,
                       percentEncode(channel), percentEncode(message));
}

std::string subscribeTarget(std::string_view channel, std::string_view token) {
    return fmt::format("/subscribe/{}/{}/0/{}?uuid=b", shippedConfig().subscribeKey, percentEncode(channel), token);
}

Player::Player(int port, std::string device, const std::string& name, const std::string& country)
    : port(port), device(std::move(device)) {
    // The parameter has been moved from by now, so the member is read through this.
    const json data{{"deviceID", this->device}, {"displayName", name}, {"userEmail", "null"}, {"country", country}};
    const json reply = Call(port, scoreRequest("createUserID", data.dump())).answer().decoded();
    if (reply.at("message") != "user created") throw std::runtime_error(reply.dump());
    user = reply.at("userID");
}

json Player::signedData(json data) const {
    // emplace keeps a key that is already there, so a test can pass a gsiID or userID of its own.
    data.emplace("gsiID", device);
    data.emplace("userID", user);
    return data;
}

Answer Player::ask(std::string_view endpoint, json data) const {
    return Call(port, scoreRequest(endpoint, signedData(std::move(data)).dump())).answer();
}

std::string Player::rename(const std::string& name) const {
    return ask("updateNickName", {{"nickName", name}}).decoded().at("message");
}

Answer Player::save(const std::string& board, int ticks, const std::string& car) const {
    return ask("saveScore", {{"leaderboard", board}, {"scoreValue", std::to_string(ticks)}, {"idCar", car}});
}

json Player::page(const std::string& board) const {
    // The page arrives as JSON text inside a JSON string and so has to be parsed a second time.
    return json::parse(ask("getScorePage", {{"leaderboard", board}}).decoded().at("scorePage").get<std::string>());
}

}  // namespace service::test
