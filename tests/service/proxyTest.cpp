#include <list>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>

#include "peer.hpp"
#include "service/broker.hpp"

namespace service::test {
namespace {

constexpr const char* kProxy = "127.0.0.9";

/// Long polls that all say that they carry `player`, each on its own connection from `from`.
struct Polls {
    Polls(int port, const std::string& token, const char* from, const std::function<std::string(int)>& player,
          int count) {
        for (int i = 0; i < count; ++i) {
            std::string request = getRequest(subscribeTarget("room", token));
            request.insert(request.find("\r\n") + 2, fmt::format("X-Forwarded-For: {}\r\n", player(i)));
            sockets.push_back({calls.emplace_back(port, request, from).socket(), POLLIN});
        }
    }

    /// How many were answered within the time.
    int answered(int patienceMs) { return ::poll(sockets.data(), sockets.size(), patienceMs); }

    std::list<Call> calls;
    std::vector<pollfd> sockets;
};

TEST(Proxy, EachPlayerBehindItIsAClientAndOnlyItIsBelieved) {
    Config config = shippedConfig();
    config.trustedProxies = {kProxy};
    const Server server(config);
    const int port = server.port();
    const std::string token = Call(port, getRequest(subscribeTarget("room", "0"))).answer().decoded()[1];
    constexpr int kPatienceMs = 200;

    // The first entries are the player's own, and may say anything.
    Polls ana(
        port, token, kProxy, [](int i) { return fmt::format("10.1.0.{}, 192.0.2.1", i % 250); }, Broker::kMaxWaiters);
    Polls moreOfAna(
        port, token, kProxy, [](int) { return "192.0.2.1"; }, 1);
    EXPECT_EQ(moreOfAna.answered(-1), 1);
    EXPECT_EQ(moreOfAna.calls.front().answer().status, 429);
    Polls bob(
        port, token, kProxy, [](int) { return "192.0.2.2"; }, 1);
    EXPECT_EQ(bob.answered(kPatienceMs), 0) << "bob's poll waits";
    EXPECT_EQ(ana.answered(0), 0);

    // From anyone else, the header is the peer's own word.
    Polls mallory(
        port, token, "127.0.0.5", [](int i) { return fmt::format("10.2.{}.{}", i / 250, i % 250); },
        Broker::kMaxWaiters + 1);
    EXPECT_EQ(mallory.answered(-1), 1);
    EXPECT_EQ(mallory.answered(kPatienceMs), 1);
}

TEST(Proxy, ThatIsNotAnAddressIsRefusedAtTheStart) {
    Config config = shippedConfig();
    config.trustedProxies = {"proxy.example"};
    EXPECT_THROW(Server{config}, std::runtime_error);
}

}  // namespace
}  // namespace service::test
