#include "service/broker.hpp"

#include <algorithm>

namespace service {
namespace {

// Tokens count up from the date, so that those of an earlier run lie before every message of this one.
TimeToken tokenOfTheDate() {
    using Tenths = std::chrono::duration<TimeToken, std::ratio<1, 10'000'000>>;  // of a microsecond
    return std::chrono::duration_cast<Tenths>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Broker::Broker() : latest_(tokenOfTheDate()) {}

std::optional<TimeToken> Broker::publish(const std::string& channel, std::string message) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    std::erase_if(channels_, [now](const auto& entry) { return entry.second.expiry <= now; });
    if (channels_.size() >= kMaxChannels && !channels_.contains(channel)) return std::nullopt;

    auto& [queue, expiry] = channels_[channel];
    if (queue.size() >= kMaxQueued) queue.pop_front();
    queue.push_back({.token = ++latest_, .text = std::move(message)});
    expiry = now + kChannelLife;
    changed_.notify_all();
    return latest_;
}

std::optional<Delivery> Broker::subscribe(const std::string& channel, TimeToken after) {
    std::unique_lock lock(mutex_);
    if (after == 0) return Delivery{.next = latest_};
    after = std::min(after, latest_);  // A token from a clock that ran ahead must not hide new messages.

    std::vector<std::string> messages = messagesAfter(channel, after);
    if (messages.empty()) {
        if (waiters_ >= kMaxWaiters) return std::nullopt;
        ++waiters_;
        changed_.wait_for(lock, kLongPoll, [&] {
            messages = messagesAfter(channel, after);
            return closed_ || !messages.empty();
        });
        --waiters_;
    }
    return Delivery{.messages = std::move(messages), .next = latest_};
}

void Broker::close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

std::vector<std::string> Broker::messagesAfter(const std::string& channel, TimeToken after) const {
    std::vector<std::string> texts;
    if (const auto found = channels_.find(channel); found != channels_.end()) {
        for (const Message& message : found->second.queue) {
            if (message.token > after) texts.push_back(message.text);
        }
    }
    return texts;
}

}  // namespace service
