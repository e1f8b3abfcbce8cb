#include <atomic>
#include <future>
#include <latch>
#include <list>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "peer.hpp"
#include "service/broker.hpp"
#include "service/clients.hpp"
#include "service/shares.hpp"
#include "service/workers.hpp"
#include "support/loopback.hpp"
#include "support/mutate.hpp"

namespace service::test {
namespace {

using namespace std::chrono_literals;

/// Connections of one client that have sent the start of a request, each kept up as the service ends it.
class Crowd {
public:
    Crowd(int port, std::string start, const char* from, int size)
        : port_(port), start_(std::move(start)), from_(from) {
        for (int i = 0; i < size; ++i) calls_.emplace_back(port_, start_, from_);
    }

    /// One more byte of a header that never ends, on each.
    void dawdle() const {
        for (const Call& call : calls_) ::send(call.socket(), "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    /// Opens anew each one that was answered or closed, and gives the statuses of those (0 for none).
    std::vector<int> renew() {
        std::vector<pollfd> sockets;
        for (const Call& call : calls_) sockets.push_back({call.socket(), POLLIN});
        ::poll(sockets.data(), sockets.size(), 0);
        std::vector<int> statuses;
        auto call = calls_.begin();
        for (const pollfd& socket : sockets) {
            if (socket.revents == 0) {
                ++call;
                continue;
            }
            statuses.push_back(call->answer().status);
            call = calls_.erase(call);
            calls_.emplace_back(port_, start_, from_);
        }
        return statuses;
    }

private:
    int port_;
    std::string start_;
    const char* from_;
    std::list<Call> calls_;
};

TEST(Shares, ScoresGoByWhileOneClientDawdlesAndOthersHoldLongPolls) {
    // Both ends of every connection are in this process.
    ASSERT_TRUE(support::raiseOpenFileLimit());
    const Server server(shippedConfig());
    const int port = server.port();
    const Player player(port, "device");
    const std::string save = scoreRequest(
        "saveScore", player.signedData({{"leaderboard", "1"}, {"scoreValue", "500"}, {"idCar", "1|1"}}).dump());
    const std::string token = Call(port, getRequest(subscribeTarget("room", "0"))).answer().decoded()[1];
    const std::string poll = getRequest(subscribeTarget("room", token));

    Crowd dawdlers(port, "POST /velgrin/leaderboard/saveScore.php HTTP/1.1\r\nX-Pause: ", "127.0.0.1", 600);
    std::array polls{Crowd(port, poll, "127.0.0.3", 150), Crowd(port, poll, "127.0.0.4", 150)};
    const auto pollsBegan = std::chrono::steady_clock::now();
    const int rounds = support::rounds("VELGRIN_CROWD_ROUNDS", 20);
    for (int round = 1; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = Call(port, save, "127.0.0.2").answer();
        // Not a measure of speed: a request held up behind the others would wait for ten seconds.
        ASSERT_LT(std::chrono::steady_clock::now() - start, 1s) << "round " << round;
        ASSERT_EQ(answer.status, 200);
        dawdlers.dawdle();

        // A long round outlasts the time given to a request and to a long poll.
        if (round % 50 != 0 && round != rounds) continue;
        dawdlers.renew();
        for (Crowd& waiting : polls) {
            const std::vector<int> ended = waiting.renew();
            if (std::chrono::steady_clock::now() - pollsBegan < Broker::kLongPoll / 2) {
                EXPECT_TRUE(ended.empty()) << "a poll was not left to wait";
            }
            for (const int status : ended) ASSERT_EQ(status, 200);
        }
    }
}

TEST(Shares, ScoresGoByWhileTwentyClientsDawdleOnEveryConnection) {
    constexpr int kClients = 20;
    constexpr int kDawdlersOfEach = 500;
    constexpr auto kPace = 200ms;
    ASSERT_TRUE(support::raiseOpenFileLimit());
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < 2 * kClients * kDawdlersOfEach) GTEST_SKIP() << "too few open files: " << limit.rlim_cur;
    const Server server(shippedConfig());
    const int port = server.port();
    const Player player(port, "device");
    const std::string save = scoreRequest(
        "saveScore", player.signedData({{"leaderboard", "1"}, {"scoreValue", "500"}, {"idCar", "1|1"}}).dump());

    std::vector<std::string> addresses;
    addresses.reserve(kClients);
    for (int i = 0; i < kClients; ++i) addresses.push_back(fmt::format("127.0.0.{}", 10 + i));
    std::list<Crowd> crowds;
    for (const std::string& address : addresses) {
        crowds.emplace_back(port, "POST /velgrin/leaderboard/saveScore.php HTTP/1.1\r\nX-Pause: ", address.c_str(),
                            kDawdlersOfEach);
    }
    for (int round = 1; round <= support::rounds("VELGRIN_CROWD_ROUNDS", 10); ++round) {
        // Those that lost their place come back at once.
        for (Crowd& crowd : crowds) {
            crowd.dawdle();
            crowd.renew();
        }
        // As fast as a player's requests come, but no faster than the crowd can come back. A crowd that came faster
        // than the service takes it in would fill the queue of new connections.
        std::this_thread::sleep_for(kPace);
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = Call(port, save, "127.0.0.2").answer();
        ASSERT_LT(std::chrono::steady_clock::now() - start, 1s) << "round " << round;
        ASSERT_EQ(answer.status, 200) << "round " << round;
    }
}

TEST(Shares, InAFullHouseTheLargestHoldersOldestMakesWay) {
    Shares shares(6, 5);
    std::vector<std::string> ended;
    std::map<std::string, Share> held;
    const auto admit = [&](const std::string& name) {  // Of the client named by its first letter.
        auto share = shares.admit(name.substr(0, 1), [&ended, name] { ended.push_back(name); });
        if (share) held.emplace(name, std::move(*share));
        return share.has_value();
    };
    for (const char* name : {"a1", "a2", "a3", "a4", "b1", "c1"}) EXPECT_TRUE(admit(name));
    EXPECT_TRUE(admit("d1"));
    EXPECT_TRUE(admit("d2"));
    EXPECT_EQ(ended, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(admit("d3")) << "d holds as many as the largest";
    EXPECT_FALSE(admit("b2")) << "b holds one fewer: taking a place would only swap the two";
    EXPECT_TRUE(admit("e1"));
    EXPECT_EQ(ended, (std::vector<std::string>{"a1", "a2", "d1"}));

    // A place taken stays taken when its old connection ends; the place of one that ends is free for anyone.
    held.erase("d1");
    EXPECT_FALSE(admit("b2"));
    held.erase("b1");
    EXPECT_TRUE(admit("b2"));
    EXPECT_EQ(ended.size(), 3);
}

TEST(Shares, AConnectionMovesToTheClientThatItsProxyNames) {
    Shares shares(10, 2);
    const auto admit = [&](const std::string& client, bool bounded) {
        return shares.admit(
            client, [] {}, bounded);
    };
    std::list<Share> held;
    for (int i = 0; i < 3; ++i) held.push_back(*admit("via proxy", false));
    EXPECT_TRUE(held.front().moveTo("x"));
    EXPECT_EQ(held.front().client(), "x");
    EXPECT_TRUE(std::next(held.begin())->moveTo("x"));
    EXPECT_FALSE(held.back().moveTo("x")) << "x holds its share";
    EXPECT_EQ(held.back().client(), "via proxy");
    held.pop_front();
    EXPECT_TRUE(held.back().moveTo("x"));
}

TEST(Clients, AreAddressesOrTheirSitesAndOnlyTheProxysOwnEntryCounts) {
    const auto address = [](const char* text) { return boost::asio::ip::make_address(text); };
    EXPECT_EQ(clientOf(address("192.0.2.7")), "192.0.2.7");
    EXPECT_EQ(clientOf(address("::ffff:192.0.2.7")), "192.0.2.7");
    EXPECT_EQ(clientOf(address("2001:db8:1:ffff::1")), "2001:db8:1::/48");
    EXPECT_EQ(clientOf(address("2001:db8:1:2:3::9")), clientOf(address("2001:db8:1:fe::1")));
    EXPECT_NE(clientOf(address("2001:db8:1::1")), clientOf(address("2001:db8:2::1")));

    const struct {
        const char* xForwardedFor;
        const char* forwarded;
        const char* reported;  ///< "" for none.
    } cases[] = {
        {"198.51.100.1", "", "198.51.100.1"},
        {"10.0.0.1, 198.51.100.1", "", "198.51.100.1"},
        {"10.0.0.1,198.51.100.1:4711", "", "198.51.100.1"},
        {"2001:db8::5", "", "2001:db8::5"},
        {"[2001:db8::5]:80", "", "2001:db8::5"},
        {"198.51.100.1", "for=10.0.0.1", "198.51.100.1"},
        {"", "for=10.0.0.1, for=198.51.100.1;proto=https", "198.51.100.1"},
        {"", "for=10.0.0.1, proto=https; FOR=\"[2001:db8::5]:4711\"", "2001:db8::5"},
        {"", "for=10.0.0.1, for=_hidden", ""},
        {"198.51.100.1, unknown", "", ""},
        {"", "", ""},
    };
    for (const auto& [xForwardedFor, forwarded, reported] : cases) {
        const auto found = forwardedAddress(xForwardedFor, forwarded);
        EXPECT_EQ(found ? found->to_string() : "", reported) << xForwardedFor << " | " << forwarded;
    }
}

TEST(Shares, AClientThatTookEveryChannelMakesWayForAnother) {
    const Server server(shippedConfig());
    const auto publish = [&](const std::string& channel, const char* from) {
        return Call(server.port(), getRequest(publishTarget(channel, "1")), from).answer().status;
    };
    const std::string before = Call(server.port(), getRequest(subscribeTarget("hog 0", "0"))).answer().decoded()[1];

    int made = 0;
    for (int i = 0; i < 300; ++i) made += publish(fmt::format("hog {}", i), "127.0.0.5") == 200 ? 1 : 0;
    EXPECT_EQ(made, Broker::kMaxChannels);
    EXPECT_EQ(publish("room", "127.0.0.2"), 200);
    EXPECT_EQ(publish("another room", "127.0.0.2"), 200);
    EXPECT_EQ(publish("hog 300", "127.0.0.5"), 429);

    // The two that made way were the hog's quietest; the next still holds its message.
    const Answer kept = Call(server.port(), getRequest(subscribeTarget("hog 2", before))).answer();
    EXPECT_EQ(kept.decoded()[0], json::array({1}));
}

TEST(Shares, AClientWithManyRequestsHoldsOneThreadAndTheOthersGoBy) {
    constexpr int kHeld = 10;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<int> order;
    std::latch heldDone(kHeld);
    std::atomic<int> othersLeft = 5;
    std::promise<void> othersDone;
    Workers two(2);
    // Each of the crowd's would hold its thread until the end; the crowd still has one thread.
    for (int i = 0; i < kHeld; ++i) {
        two.run("crowd", [&, i] {
            released.wait();
            order.push_back(i);
            heldDone.count_down();
        });
    }
    for (const char* client : {"b", "c", "b", "d", "b"}) {
        two.run(client, [&] {
            if (--othersLeft == 0) othersDone.set_value();
        });
    }
    EXPECT_EQ(othersDone.get_future().wait_for(5s), std::future_status::ready);
    release.set_value();
    heldDone.wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace service::test
