/*
 * Tests the message channels, first through HTTP against a server in this process and then on the
 * Broker itself through callbacks. Subscribing with token 0 is a handshake, which returns no
 * messages but a token. Handing that token back returns what was published since, with the token
 * for the next call, and a subscription with nothing to fetch stays open until a publish. Each
 * HTTP test has a new server, so queues and channels do not carry over.
 */
#include <list>
#include <map>
#include <thread>

#include <gtest/gtest.h>
#include <poll.h>

#include "peer.hpp"
#include "service/broker.hpp"

namespace service::test {
namespace {

struct Messages : testing::Test {
    Answer get(const std::string& target) const { return Call(port, getRequest(target)).answer(); }
    std::string handshake() const { return get(subscribeTarget("room", "0")).decoded()[1]; }

    // Must be declared before port, which is read from it during initialisation. It is optional so
    // that a test can end the server itself.
    std::optional<Server> server{shippedConfig()};
    int port = server->port();
};

TEST_F(Messages, WhatFollowsAHandshakeArrivesOnceInOrderAndIntact) {
    // The name is full of characters that mean something in a URL and must come through escaped.
    // Cut at its slash it would be "a", the channel that gets "elsewhere" below.
    const std::string channel = "a/b c+%2F?#é";
    const json messages = json::array({"http://x/0/y?a=b&c#d+e%20", json{{"é", {1, 2}}}, 7});
    get(publishTarget(channel, R"("too early")"));
    const json greeting = get(subscribeTarget(channel, "0")).decoded();
    EXPECT_EQ(greeting[0], json::array());

    get(publishTarget("a", R"("elsewhere")"));
    for (const json& message : messages) EXPECT_EQ(get(publishTarget(channel, message.dump())).decoded()[1], "Sent");
    const json delivery = get(subscribeTarget(channel, greeting[1].get<std::string>())).decoded();
    EXPECT_EQ(delivery[0], messages);

    // The request is sent here but its answer is read only after the publish. Whichever of the two
    // the server handles first, the token makes 8 arrive.
    const Call waiting(port, getRequest(subscribeTarget(channel, delivery[1].get<std::string>())));
    get(publishTarget(channel, "8"));
    EXPECT_EQ(waiting.answer().decoded()[0], json::array({8}));
}

TEST_F(Messages, BadRequestsAreRefused) {
    const Config config = shippedConfig();
    // Wrong keys give 401, malformed requests 400. Pasted unchecked into a reply, "1],[2" would
    // close the array around it. The explicit length 3 keeps the zero byte inside the string, and
    // the message after it puts a UTF-8 byte order mark before valid JSON.
    const std::pair<std::string, int> cases[] = {
        {"/publish/wrong/" + config.subscribeKey + "/0/room/0/1", 401},
        {"/publish/" + config.publishKey + "/wrong/0/room/0/1", 401},
        {"/subscribe/wrong/room/0/0", 401},
        {"/subscribe/", 400},
        {publishTarget("room", "1],[2"), 400},
        {publishTarget("room", std::string("1\0x", 3)), 400},
        {publishTarget("room", "\xEF\xBB\xBF[]"), 400},
        {publishTarget("", "1"), 400},
        {subscribeTarget("room", "soon"), 400},
    };
    for (const auto& [target, status] : cases) EXPECT_EQ(get(target).status, status) << target;
}

TEST_F(Messages, QueuesAndChannelsAreBounded) {
    const std::string token = handshake();
    // Publishes one message more than the queue holds, so 0, the oldest, is dropped and 1 comes
    // first.
    for (std::size_t i = 0; i <= Broker::kMaxQueued; ++i) get(publishTarget("room", std::to_string(i)));
    const json kept = get(subscribeTarget("room", token)).decoded()[0];
    EXPECT_EQ(kept.size(), Broker::kMaxQueued);
    EXPECT_EQ(kept.front(), 1);

    // Counts from 1 because "room" already takes one place. Once all are taken a new channel is
    // refused, while an existing one still accepts.
    for (std::size_t i = 1; i < Broker::kMaxChannels; ++i) get(publishTarget(std::to_string(i), "1"));
    EXPECT_EQ(get(publishTarget("one too many", "1")).status, 429);
    EXPECT_EQ(get(publishTarget("room", "1")).status, 200);
}

TEST_F(Messages, AFullHouseOfLongPollsHoldsUpNeitherScoresNorTheEnd) {
    // A request that is never completed stays open to the end, so the shutdown has to get past it
    // as well.
    const Call silent(port, "POST /");
    const std::string request = getRequest(subscribeTarget("room", handshake()));
    std::list<Call> polls;
    std::vector<pollfd> sockets;
    for (int i = 0; i <= Broker::kMaxWaiters; ++i)
        sockets.push_back({polls.emplace_back(port, request).socket(), POLLIN});

    // The one that is turned away shows that all the others are waiting.
    ASSERT_EQ(::poll(sockets.data(), sockets.size(), -1), 1);
    const auto refused = std::ranges::find_if(sockets, [](const pollfd& socket) { return socket.revents != 0; });
    // Both lists were filled in step, so the position of the socket is also the position of its
    // call.
    EXPECT_EQ(std::next(polls.begin(), refused - sockets.begin())->answer().status, 429);
    EXPECT_EQ(Player(port, "device").save("1", 500).status, 200);
    // The refused socket has been read to its end and still counts as readable, so 1 means that
    // none of the waiting polls was answered meanwhile.
    EXPECT_EQ(::poll(sockets.data(), sockets.size(), 0), 1);

    // Not a measure of speed: an end that sat out a time-out would take at least twice this long.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now(), limit);
}

TEST_F(Messages, APollWhosePeerHangsUpGivesItsPlaceBackAtOnce) {
    const std::string request = getRequest(subscribeTarget("room", handshake()));
    for (int round = 0; round < 2; ++round) {
        std::list<Call> polls;
        std::vector<pollfd> sockets;
        for (int i = 0; i <= Broker::kMaxWaiters; ++i)
            sockets.push_back({polls.emplace_back(port, request).socket(), POLLIN});
        // All wait but one, also in the second round: the polls of the first that hung up hold no place.
        ASSERT_EQ(::poll(sockets.data(), sockets.size(), -1), 1) << "round " << round;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(::poll(sockets.data(), sockets.size(), 0), 1) << "round " << round;
        polls.clear();
        // Clearing the list closed the sockets, and the server needs a moment to notice. Places
        // still held would show as further refusals in the next round.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

TEST(Broker, APublishWakesTheWaitsOfItsChannelAlone) {
    Broker broker;
    TimeToken start = 0;
    // The handshake is answered before subscribe returns, so start is set by the time the waits
    // below use it.
    broker.subscribe("a", "room", 0, [&](std::optional<Delivery> delivery) { start = delivery->next; });
    std::map<std::string, std::vector<std::string>> woken;  // Each wait's name, and what it was given.
    const auto wait = [&](const std::string& name, const std::string& channel) {
        return *broker.subscribe(name.substr(0, 1), channel, start, [&woken, name](std::optional<Delivery> delivery) {
            woken.emplace(name, delivery->messages);
        });
    };
    wait("a1", "room");
    const Broker::Wait ended = wait("a2", "room");
    wait("b1", "hall");
    wait("b2", "room");

    broker.end(ended);
    EXPECT_EQ(woken, (std::map<std::string, std::vector<std::string>>{{"a2", {}}}));
    broker.publish("p", "room", "1");
    // These are a2, which was ended with no messages, and a1 and b2, woken by the publish. Only b1
    // still waits, being on "hall".
    EXPECT_EQ(woken.size(), 3);
    EXPECT_EQ(woken["a1"], std::vector<std::string>{"1"});
    EXPECT_EQ(woken["b2"], std::vector<std::string>{"1"});
    broker.publish("p", "room", "2");  // Those woken wait no more.
    broker.publish("p", "hall", "3");
    EXPECT_EQ(woken["a1"], std::vector<std::string>{"1"});
    EXPECT_EQ(woken["b1"], std::vector<std::string>{"3"});
}

TEST(Broker, HandsOutRisingTokensWhileOthersPublish) {
    constexpr int kTimes = 2000;
    Broker broker;
    std::thread publisher([&] {
        for (int i = 0; i < kTimes; ++i) broker.publish("a", "room", "1");
    });
    TimeToken last = 0;
    for (int i = 0; i < kTimes; ++i) {
        broker.subscribe("b", "room", 0, [&](std::optional<Delivery> delivery) {
            // Two handshakes with no publish between them may share a token, so equal is allowed
            // and only a fall is an error.
            EXPECT_GE(delivery.value().next, last);
            last = delivery->next;
        });
    }
    publisher.join();
}

}  // namespace
}  // namespace service::test
