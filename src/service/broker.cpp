/*
 * Keeps the recent messages of each channel and hands them to subscribers, at once or when one
 * arrives. `publish` queues a message under the next token and releases the channel's waits;
 * `subscribe` answers from the queue or registers a wait; `end` and `close` release waits without
 * a new message. One mutex guards all the state. Callbacks are gathered under it and run after it
 * is let go, so a callback may call the broker again.
 */
#include "service/broker.hpp"

#include <algorithm>

namespace service {
namespace {

// Tokens count up from the date, so that those of an earlier run lie before every message of this one.
TimeToken tokenOfTheDate() {
    using Tenths = std::chrono::duration<TimeToken, std::ratio<1, 10'000'000>>;  // of a microsecond
    // This gives ten million tokens a second, so a run that starts a second after another would be
    // overlapped only if that one had published faster than this.
    return std::chrono::duration_cast<Tenths>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void callEach(const std::vector<std::function<void()>>& calls) {
    for (const auto& call : calls) call();
}

}  // namespace

Broker::Broker() : latest_(tokenOfTheDate()) {}

Broker::~Broker() {
    close();
}

std::optional<TimeToken> Broker::publish(const std::string& client, const std::string& channel, std::string message) {
    std::vector<std::function<void()>> deliveries;
    std::unique_lock lock(mutex_);
    const auto now = Clock::now();
    // Done before the lookup: dropping a channel would invalidate an iterator to it, and the room
    // it held should count before anyone is refused.
    forgetExpiredChannels(now);
    auto found = channels_.find(channel);
    if (found == channels_.end()) {
        if (channels_.size() >= kMaxChannels && !makeRoomFor(client)) return std::nullopt;
        // The first publisher stays the owner, whoever publishes here later.
        found = channels_.emplace(channel, Channel{.owner = client}).first;
        ++channelsOf_[client];
    }

    Channel& target = found->second;
    target.bytes += message.size();
    target.queue.push_back({.token = ++latest_, .text = std::move(message)});
    // The newest message stays even if it alone exceeds the byte limit, so one of 70 KiB empties
    // the queue of all but itself.
    while (target.queue.size() > kMaxQueued || (target.bytes > kMaxQueuedBytes && target.queue.size() > 1)) {
        target.bytes -= target.queue.front().text.size();
        target.queue.pop_front();
    }
    target.expiry = now + kChannelLife;

    // Looked up afresh each time, because `release` erases the wait, and with the last one the
    // channel's whole entry. The message is already queued, so `release` finds it.
    for (auto waits = waitsOn_.find(channel); waits != waitsOn_.end(); waits = waitsOn_.find(channel)) {
        deliveries.push_back(release(waiters_.find(*waits->second.begin())));
    }
    // Copied under the lock, as another thread may raise `latest_` once it is let go.
    const TimeToken token = latest_;
    lock.unlock();
    callEach(deliveries);
    return token;
}

std::optional<Broker::Wait> Broker::subscribe(const std::string& client, const std::string& channel, TimeToken after,
                                              Deliver deliver) {
    std::unique_lock lock(mutex_);
    if (after == 0) {
        const Delivery present{.next = latest_};
        lock.unlock();
        deliver(present);
        return std::nullopt;
    }
    after = std::min(after, latest_);  // A token from a clock that ran ahead must not hide new messages.
    std::vector<std::string> messages = messagesAfter(channel, after);
    // After `close` the answer comes at once, even if empty, so no wait is added that nobody would
    // end.
    if (!messages.empty() || closed_) {
        Delivery delivery{.messages = std::move(messages), .next = latest_};
        lock.unlock();
        deliver(std::move(delivery));
        return std::nullopt;
    }
    // This may create an entry at 0, but then the limit is not reached and the count is raised
    // below, so no empty entry stays behind.
    int& waiting = waitersOf_[client];
    if (waiting >= kMaxWaiters) {
        lock.unlock();
        deliver(std::nullopt);
        return std::nullopt;
    }
    ++waiting;
    const Wait wait = ++lastWait_;
    waiters_.emplace(wait, Waiter{.client = client, .channel = channel, .after = after, .deliver = std::move(deliver)});
    waitsOn_[channel].insert(wait);
    return wait;
}

void Broker::end(Wait wait) {
    std::unique_lock lock(mutex_);
    const auto waiter = waiters_.find(wait);
    // A publish may have released the wait first. Numbers are not reused, so nothing is found
    // then, and `deliver` is not called twice.
    if (waiter == waiters_.end()) return;
    // If nothing was published meanwhile, the delivery has no messages, just the token to go on
    // from.
    const auto delivery = release(waiter);
    lock.unlock();
    delivery();
}

void Broker::close() {
    std::vector<std::function<void()>> deliveries;
    {
        // The flag is set under the same lock that empties the table, so no subscriber can slip in
        // between.
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        while (!waiters_.empty()) deliveries.push_back(release(waiters_.begin()));
    }
    callEach(deliveries);
}

void Broker::forgetExpiredChannels(Clock::time_point now) {
    for (auto channel = channels_.begin(); channel != channels_.end();) {
        // Taken first, because `drop` erases the element that `channel` points at.
        const auto next = std::next(channel);
        if (channel->second.expiry <= now) drop(channel);
        channel = next;
    }
}

bool Broker::makeRoomFor(const std::string& client) {
    const auto largest = std::ranges::max_element(channelsOf_, {}, [](const auto& entry) { return entry.second; });
    const auto held = channelsOf_.find(client);
    // The client must hold strictly fewer: with 2 against 5 it gets a place, with 5 against 5 it
    // does not.
    if (largest == channelsOf_.end() || largest->second <= (held == channelsOf_.end() ? 0 : held->second)) {
        return false;
    }
    auto quietest = channels_.end();
    for (auto channel = channels_.begin(); channel != channels_.end(); ++channel) {
        if (channel->second.owner != largest->first) continue;
        // Each expiry is the last message's time plus the same life, so the earliest one marks the
        // channel that has been quiet longest.
        if (quietest == channels_.end() || channel->second.expiry < quietest->second.expiry) quietest = channel;
    }
    // Never the end: `channelsOf_` lists owners with at least one channel, so the loop has found
    // one.
    drop(quietest);
    return true;
}

void Broker::drop(std::map<std::string, Channel>::iterator channel) {
    const auto owner = channelsOf_.find(channel->second.owner);
    if (--owner->second == 0) channelsOf_.erase(owner);
    channels_.erase(channel);
}

std::vector<std::string> Broker::messagesAfter(const std::string& channel, TimeToken after) const {
    std::vector<std::string> texts;
    if (const auto found = channels_.find(channel); found != channels_.end()) {
        for (const Message& message : found->second.queue) {
            // Strictly later, so a subscriber that passes on the `next` it was given does not get
            // the same message twice.
            if (message.token > after) texts.push_back(message.text);
        }
    }
    return texts;
}

std::function<void()> Broker::release(Waiters::iterator waiter) {
    // A reference into the map, so all that is needed from it is read or moved out before the
    // waiter is erased.
    Waiter& taken = waiter->second;
    const auto count = waitersOf_.find(taken.client);
    if (--count->second == 0) waitersOf_.erase(count);
    const auto waits = waitsOn_.find(taken.channel);
    waits->second.erase(waiter->first);
    if (waits->second.empty()) waitsOn_.erase(waits);
    Delivery delivery{.messages = messagesAfter(taken.channel, taken.after), .next = latest_};
    auto call = [deliver = std::move(taken.deliver), delivery = std::move(delivery)]() mutable {
        deliver(std::move(delivery));
    };
    waiters_.erase(waiter);
    return call;
}

}  // namespace service
