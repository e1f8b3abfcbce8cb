#include <future>
#include <latch>
#include <list>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include "peer.hpp"
#include "service/broker.hpp"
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

TEST(Shares, AClientWithManyRequestsWaitsForItsOwn) {
    std::vector<std::string> order;
    std::promise<void> held;
    std::latch done(6);
    Workers one(1);
    const auto note = [&](const std::string& client) {
        one.run(client, [&order, &done, client] {
            order.push_back(client);
            done.count_down();
        });
    };
    std::promise<void> busy;
    one.run("a", [&] {
        busy.set_value();
        held.get_future().wait();
    });
    busy.get_future().wait();
    for (const char* client : {"a", "a", "a", "b", "c", "b"}) note(client);
    held.set_value();
    done.wait();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "b", "a"}));
}

}  // namespace
}  // namespace service::test
