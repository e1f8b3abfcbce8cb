/*
 * Runs a messaging client against a service that the fixture owns and compares what the client's
 * callbacks report. Connects, texts and failures all go into one list, so a test can check their
 * kind and their order together. A test subscribes or publishes first and then calls hear, which
 * steps the app until enough entries are in and hands them over, leaving the list empty for the
 * next check.
 */
#include <thread>

#include "online/peer.hpp"

namespace online::test {
namespace {

using namespace testing;

struct MessagingTest : Test {
    void subscribe(const std::string& channel) {
        client.subscribe(channel, {[this] { heard.emplace_back("connected"); },
                                   [this](const std::string& text) { heard.push_back(text); },
                                   [this] { heard.emplace_back("subscription failed"); }});
    }

    void publish(MessagingClient& sender, const std::string& channel, const std::string& text) {
        sender.publish(channel, text, {}, [this](const std::string&) { heard.emplace_back("publish failed"); });
    }

    /// Stepping does not wait for a long poll, so this also lets real time pass.
    std::vector<std::string> hear(std::size_t count) {
        // The frame limit ends the loop if an entry never comes; the list then goes back short and
        // the caller's matcher fails.
        for (int frame = 0; frame < 10'000 && heard.size() < count; ++frame) {
            app.step();
            std::this_thread::sleep_for(1ms);
        }
        return std::exchange(heard, {});
    }

    // The client takes the app's runtime and the server's address, so it is declared after both
    // and destroyed before them.
    service::Server server{serviceConfig()};
    support::TestRuntime app;
    MessagingClient client{app.runtime(), messagingOf(server), "me"};
    std::vector<std::string> heard;
};

TEST_F(MessagingTest, AnyTextArrivesInOrderOnAChannelOfAnyName) {
    const std::string channel = "a/../b?c#d %é";
    subscribe(channel);
    ASSERT_THAT(hear(1), ElementsAre("connected"));
    // The name has to stay one path segment: / becomes %2F, ? becomes %3F, # becomes %23, the
    // space %20, % itself %25 and é its two UTF-8 bytes, while the dots stay.
    EXPECT_EQ(app.events("http").at(0)["url"],
              server.url() + "/subscribe/velgrin-subscribe/a%2F..%2Fb%3Fc%23d%20%25%C3%A9/0/0?uuid=me");

    std::vector<std::string> texts{R"({"a":"b/c\"?"})", "", "..", "ação\n"};
    for (int number = 0; number < 20; ++number) texts.push_back(std::to_string(number));
    for (const std::string& text : texts) publish(client, channel, text);
    EXPECT_EQ(hear(texts.size()), texts);

    client.unsubscribe(channel);
    app.step(2);
    EXPECT_EQ(app.platform().network().pending(), 0);
}

TEST_F(MessagingTest, AnOutageIsReportedOnceAndWhatWasMissedComesAfterIt) {
    subscribe("room");
    hear(1);
    app.online(false);
    publish(client, "room", "lost");
    // With the timers cancelled, the recovery below cannot rest on one that was pending at this
    // moment.
    app.runtime().timers.cancelAll();
    app.wait(5000ms);
    // All entries of the five seconds are returned, so a second report of the same outage would
    // break the match.
    EXPECT_THAT(hear(2), UnorderedElementsAre("subscription failed", "publish failed"));

    support::TestRuntime elsewhere;
    MessagingClient other(elsewhere.runtime(), messagingOf(server));
    publish(other, "room", "meanwhile");
    elsewhere.step();
    app.online(true);
    // Neither a second "connected" nor the text that failed during the outage may turn up here.
    EXPECT_THAT(hear(1), ElementsAre("meanwhile"));
}

TEST_F(MessagingTest, RefusalsAreErrors) {
    subscribe("..");
    publish(client, "", "text");
    // A channel named by two dots and one without a name are refused before a request is made.
    EXPECT_THAT(app.events("http"), IsEmpty());
    MessagingClient stranger(app.runtime(), {server.url(), "wrong", "wrong"});
    publish(stranger, "room", "text");
    EXPECT_THAT(hear(3), ElementsAre("subscription failed", "publish failed", "publish failed"));
}

}  // namespace
}  // namespace online::test
