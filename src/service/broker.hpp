#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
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
class Broker {
public:
    static constexpr std::size_t kMaxChannels = 256;
    static constexpr std::size_t kMaxQueued = 100;  ///< A channel's oldest message makes way for one more.
    static constexpr int kMaxWaiters = 256;
    static constexpr std::chrono::seconds kLongPoll{20};
    static constexpr std::chrono::minutes kChannelLife{5};  ///< From its last message.

    Broker();

    /// Nothing when there is no room for another channel.
    std::optional<TimeToken> publish(const std::string& channel, std::string message);

    /// Token 0 is answered at once with the present token; any other waits up to `kLongPoll` for a message.
    /// Nothing when there is no room for another waiter.
    std::optional<Delivery> subscribe(const std::string& channel, TimeToken after);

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
        Clock::time_point expiry;
    };

    std::vector<std::string> messagesAfter(const std::string& channel, TimeToken after) const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Channel> channels_;
    TimeToken latest_;
    int waiters_ = 0;
    bool closed_ = false;
};

}  // namespace service
