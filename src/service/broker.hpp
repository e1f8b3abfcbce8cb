#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace service {

/// A place in the order of all messages. A subscriber that holds one is given what was published after it.
using TimeToken = std::int64_t;

struct Delivery {
    std::vector<std::string> messages;
    TimeToken next;
};

/// The recent messages of each channel, and the subscribers that wait for more. Safe on any thread.
/// Channels and waits are counted against the client that asks for them, so that no client takes them all.
class Broker {
public:
    static constexpr std::size_t kMaxChannels = 256;
    static constexpr std::size_t kMaxQueued = 100;             ///< A channel's oldest message makes way for one more,
    static constexpr std::size_t kMaxQueuedBytes = 64 * 1024;  ///< and so do its oldest bytes.
    static constexpr int kMaxWaiters = 256;                    ///< Of one client.
    static constexpr std::chrono::seconds kLongPoll{20};       ///< Kept by whoever waits; the broker keeps no time.
    static constexpr std::chrono::minutes kChannelLife{5};     ///< From its last message.

    /// Nothing when the client may wait no longer.
    using Deliver = std::function<void(std::optional<Delivery>)>;
    /// Names a wait, to end it.
    using Wait = std::int64_t;

    Broker();
    /// Ends every wait.
    ~Broker();
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    /// Nothing when there is no room for another channel. When every channel is taken, a client that holds fewer
    /// than another gets the room of that one's quietest channel.
    std::optional<TimeToken> publish(const std::string& client, const std::string& channel, std::string message);

    /// Token 0 is answered at once with the present token; any other waits for a message, and then the wait is
    /// given, until it is ended. `deliver` is called once, maybe at once, maybe later on another thread, but never
    /// while a lock is held.
    std::optional<Wait> subscribe(const std::string& client, const std::string& channel, TimeToken after,
                                  Deliver deliver);
    /// Delivers what there is to a wait that has not had its delivery, which gives the client's place back.
    void end(Wait wait);

    /// Ends every wait, now and from now on.
    void close();

private:
    using Clock = std::chrono::steady_clock;

    struct Message {
        TimeToken token;
        std::string text;
    };
    struct Channel {
        std::deque<Message> queue;
        std::size_t bytes = 0;
        Clock::time_point expiry;
        std::string owner;  ///< The client that made it.
    };
    struct Waiter {
        std::string client;
        std::string channel;
        TimeToken after;
        Deliver deliver;
    };
    using Waiters = std::map<Wait, Waiter>;

    void forgetExpiredChannels(Clock::time_point now);
    bool makeRoomFor(const std::string& client);
    void drop(std::map<std::string, Channel>::iterator channel);
    std::vector<std::string> messagesAfter(const std::string& channel, TimeToken after) const;
    /// Takes the waiter out; its delivery is to be called once the lock is let go.
    std::function<void()> release(Waiters::iterator waiter);

    std::mutex mutex_;
    std::map<std::string, Channel> channels_;
    std::map<std::string, int> channelsOf_;
    Waiters waiters_;
    /// The waits of each channel that has some, so that a publish finds its own among any crowd.
    std::map<std::string, std::set<Wait>, std::less<>> waitsOn_;
    std::map<std::string, int> waitersOf_;
    Wait lastWait_ = 0;
    TimeToken latest_;
    bool closed_ = false;
};

}  // namespace service
